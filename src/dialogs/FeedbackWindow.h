#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "dialogs/AutoComplete.h"
#include "kit/Window.h"
#include "shell/MenuHandlers.h"

// The message to the maker: a feedback type, the model it concerns and comments, handed to
// the user's mail client by Preview Feedback. One window at most.
class FeedbackWindow : public kit::Window {
    Q_OBJECT

  public:
    static constexpr int kCommentsLimit = 750;

    // The open feedback window, or a new one, placed and filled (not yet shown).
    static FeedbackWindow* Instance();
    static FeedbackWindow* ExistingInstance();

    // Controls. StaticText3 has the members 1 ("Comments:") and 2 ("Feedback Type:").
    std::array<QLabel*, 3> StaticText3{};
    QComboBox* typem;
    QLabel* StaticText1;
    AutoComplete* EditField1;
    QPlainTextEdit* info;
    QPushButton* PushButton1;
    QPushButton* fwdbutton;

    void fwdbutton_Action();
    void PushButton1_Action();
    void typem_Open();
    void Event_Open();
    void Event_Close();
    bool _FileClose_Action();
    void AddModels(const QString& category);

  private:
    FeedbackWindow();
    void AddMenuHandlers();
    void limitComments();

    MenuHandlers menuHandlers_{this};
};

#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kit/ListBox.h"
#include "kit/Sheet.h"
#include "shell/MenuHandlers.h"

// The sheet that adds a web link to a model's links, or edits one (rlistindex holds its
// row). It works on its own copy of the stored links, loaded when it is shown, and on
// confirmation writes the copy back as the model's whole Links array.
class AddResource : public kit::Sheet {
    Q_OBJECT

  public:
    static constexpr int kNameLength = 128;
    static constexpr int kAddressLength = 1024;

    explicit AddResource(QWidget* window);

    // The catalog UUID of the model whose links are edited.
    QString UUID;

    // Loads the copy, then shows the sheet on its window.
    void Show();

    void PushButton2_Action();
    void PushButton3_Action();
    bool _EditSelectAll_Action();

    QLineEdit* desc = nullptr;
    QLabel* StaticText1 = nullptr;
    QPlainTextEdit* location = nullptr;
    QLabel* StaticText3 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    kit::ListBox* rlist = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* rlistindex = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void loadCopy();
    void applyFields();
    void writeLinks();
    void limitAddress();
    bool isEditing() const;

    MenuHandlers menuHandlers_{this};
    MenuHandlers descHandlers_;
    MenuHandlers locationHandlers_;
};

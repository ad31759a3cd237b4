#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "kit/Canvas.h"
#include "kit/PagePanel.h"
#include "kit/Window.h"
#include "shell/MenuHandlers.h"

class PrefsToolbar;

// The settings window: General, Appearance, Labels and iCloud pages switched by its
// toolbar. It shows the stored settings when it opens and writes them all when it closes;
// in between only the page shown is stored. The program has at most one.
class Preferences : public kit::Window {
    Q_OBJECT

  public:
    static constexpr int kWidth = 460;
    static constexpr int kLabelNameLimit = 25;
    static constexpr int kLabelFieldCount = 9;
    static constexpr int kSwatchCount = 6;

    // The open settings window, or a new one, opened and shown.
    static Preferences* Instance();
    static Preferences* ExistingInstance();

    PrefsToolbar* MainToolbar = nullptr;

    // Controls, by page.
    kit::PagePanel* PagePanel1;
    QCheckBox* showtimeline;
    QComboBox* units;
    QComboBox* currencymenu;
    QCheckBox* checkonstart;
    QComboBox* apperanceMenu;
    QComboBox* modeliconsize;
    QComboBox* stext;
    std::array<kit::Canvas*, kSwatchCount> LabelCanvas{};
    std::array<QLineEdit*, kLabelFieldCount> labelfield{};
    QCheckBox* icloud;
    QLabel* cloudUnavailableNote;
    QPushButton* ShowButton;
    QPushButton* PushButton4;
    QCheckBox* resume;

    void PagePanel1_Change(int page);
    void LabelCanvas_Paint(int index, QPainter& g);
    void ShowButton_Pressed();
    void PushButton4_Action();
    void Event_Open();
    void Event_Close();
    bool _FileClose_Action();
    bool _EditSelectAll_Action();

    // Reading and writing the settings.
    void GetSettings();
    void WriteSettings();
    void SaveLabelMenuTitles();
    void UpdateModelWindows();

    void AddToolBarButtons();

  private:
    Preferences();
    void createGeneralPage();
    void createAppearancePage();
    void createLabelsPage();
    void createCloudPage();
    void createHiddenControls();
    void AddMenuHandlers();
    void switchCloudLocation();
    void refreshMainWindow();

    MenuHandlers menuHandlers_{this};
};

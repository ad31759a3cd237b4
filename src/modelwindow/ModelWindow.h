#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <memory>

#include "kit/Canvas.h"
#include "kit/ListBox.h"
#include "kit/SegmentedControl.h"
#include "kit/Timer.h"
#include "modelwindow/ChimePlayer.h"
#include "modelwindow/InfoWindow.h"
#include "modelwindow/LinksList.h"
#include "modelwindow/NSToolbarMW.h"
#include "modelwindow/UndoEditField.h"
#include "modelwindow/VXModelViewer.h"
#include "shell/MenuHandlers.h"
#include "shell/VXContentPanel2.h"

class plistDict;
class QMouseEvent;

// The window of one catalog model: a header with its picture, icon and name, its sheet
// one segment at a time, the user's notes and links, and a toolbar with Back / Forward,
// New My Model and the in-page search.
class ModelWindow : public InfoWindow {
    Q_OBJECT

  public:
    static constexpr int kWidth = 650;
    static constexpr int kMinimumHeight = 396;
    static constexpr int kMaximumHeight = 950;

    // A new window of the model handed over in IWLastModelCategory and IWLastModelIndex,
    // opened, loaded and shown; nullptr when the catalog has no such model.
    static ModelWindow* Create();
    ~ModelWindow() override;

    // The catalog record of a model; nullptr when the category or the index does not
    // exist. Nothing is added to the catalog.
    static plistDict* catalogRecord(const QString& category, qint64 index);
    plistDict* record() const { return catalogRecord(ModelCategory, ModelIndex); }
    // Categories of software, for which the window offers no New My Model.
    static bool isSoftwareCategory(const QString& category);

    // Opening, placement and closing.
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    void Event_Deactivate();
    void handleNewWindowForTab(kit::Window* sender);
    void MWAppearanceColor();
    void AddMenuHandlers();

    // The menu commands the window answers, and its enabling of them.
    void Event_EnableMenuItems(MenuBar& bar);
    bool _EditNextTab_Action();
    bool _EditPreviousTab_Action();
    bool _EditSelectAll_Action();
    bool _FilePrint_Action();
    bool _AppleReportBugs_Action();
    bool _FileNewMyModel_Action();

    // The colour label.
    bool _ColorLabelMenu_Action(int position);
    void RefreshLabels();
    void ColorLabelCanvas_Paint(QPainter& g);

    // Notes and links. LoadNotes takes "Load" or "Save".
    void LoadNotes(const QString& action);
    // What is typed into the notes reaches the annotations within a second, where prompt
    // saving finds it.
    void notes_TextChange();
    void NotesStoreTimer_Action();
    kit::Timer* NotesStoreTimer = nullptr;
    void LoadLinks();
    void rlist_Change();
    bool rlist_MouseDown(const QMouseEvent& event);
    void AddRemoveButtons1_Pressed(int segment);

    // Loading a model, its segments and its page.
    void LoadModel();
    bool CheckModelName();
    void BuildSegmentSelection();
    void ProcessSegmentSelection(int index);
    void ModelSelectionControl_Pressed(int index);
    void ChangeViews(const QString& caption);
    void LoadDetails();

    // The page view: navigation, finished loads and find.
    bool ModelView_CancelLoad(const QUrl& url);
    void ModelView_DocumentComplete();
    void SearchStart(const QString& term);
    void SearchCleared();
    void PushButton1_Action();
    bool _FileFind_Action();
    bool _FileFindNext_Action();
    bool _FileFindPrevious_Action();

    // Back and forward through the category.
    void GoBack();
    void GoForward();

    // The header and the chime.
    void ModelHeroImageCanvas_Paint(QPainter& g);
    void TextureCanvas_Open();
    bool modelName_MouseDown(const QMouseEvent& event);
    void icon_MouseEnter();
    void icon_MouseExit();
    bool icon_MouseDown(Qt::KeyboardModifiers modifiers);
    void icon_MouseUp();
    void icon_Paint(QPainter& g);

    // Properties.
    int MVScrollPosition = 0;
    QImage AddGlow;
    QImage AddGlowMask;
    QPixmap ModelIcon;
    NSToolbarMW* MainToolbar = nullptr;
    bool ModelIconSelected = false;
    QString LastView;
    QPixmap ModelHeroImage;
    int LabelIndex = 1;

    // Controls, in creation order.
    QFrame* RightSeparator = nullptr;
    kit::Canvas* ModelHeroImageCanvas = nullptr;
    kit::Canvas* TextureCanvas = nullptr;
    QLabel* modelName = nullptr;
    kit::Canvas* icon = nullptr;
    kit::Canvas* ColorLabelCanvas = nullptr;
    std::unique_ptr<ChimePlayer> MoviePlayer1;
    VXModelViewer* ModelView = nullptr;
    QPushButton* PushButton1 = nullptr;
    VXContentPanel2* notespanel = nullptr;
    UndoEditField* notes = nullptr;
    QLabel* links = nullptr;
    LinksList* rlist = nullptr;
    QFrame* notesdivider = nullptr;
    QLabel* comments = nullptr;
    kit::SegmentedControl* AddRemoveButtons1 = nullptr;
    kit::SegmentedControl* ModelSelectionControl = nullptr;
    QFrame* LeftSeparator = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ModelWindow();
    void _Layout();
    void _CreateControls0();
    void createHeader();
    void createPageArea();
    void createNotesPanel();
    void createSegmentBar();
    void connectHandlers();
    void storeFrame();

    void step(int change);
    void showNotesPanel(bool notesShown);
    void placeSeparators();
    void setBackForwardStates();
    void setNewMyModelItem();
    QString recordText(const QString& key) const;
    void showLabelTooltip();
    void openLinkSheet(int editedRow);

    MenuHandlers menuHandlers_;
};

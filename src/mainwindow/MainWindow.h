#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "kit/Canvas.h"
#include "kit/ListBox.h"
#include "kit/PagePanel.h"
#include "kit/ProgressWheel.h"
#include "kit/Prompts.h"
#include "kit/Timer.h"
#include "kit/Window.h"
#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/ModelList.h"
#include "mainwindow/NSToolbarMain.h"
#include "mainwindow/SearchRows.h"
#include "mainwindow/SearchSnapshot.h"
#include "mainwindow/WorkerThread.h"
#include "mainwindow/imSplitter.h"
#include "seams/ImportRequest.h"
#include "shell/MenuHandlers.h"

// The catalog's browser window: the sidebar lists on the left, and on the right the bar
// naming the selection, the model list (or the empty-state page) and the model count.
// The program has at most one; everything reaches it through Instance().
class MainWindow : public kit::Window {
    Q_OBJECT

  public:
    // The open main window, or a new, hidden one whose open steps have run.
    static MainWindow* Instance();
    // The open main window, or none; never creates one.
    static MainWindow* ExistingInstance();

    ~MainWindow() override;

    // Controls, in creation order.
    kit::Canvas* SidebarBackground;
    kit::PagePanel* CategoriesPanel;
    FSGradientListbox* mmlist;
    FSGradientListbox* clist;
    kit::Canvas* ModelBar;
    QLabel* categorytext;
    kit::ProgressWheel* iCloudProgressWheel;
    kit::Timer* UpdateScrollBars;
    kit::Timer* CategoryChangeCleanup;
    SearchSnapshot* SearchCache;
    kit::Timer* CheckSearch;
    kit::ListBox* mdlist;
    QPushButton* PushButton1;
    kit::Timer* CheckLinkReferred;
    WorkerThread* LoadModelList;
    WorkerThread* FixScrollBars;
    kit::Timer* ClearSearch;
    kit::PagePanel* ModelsPanel;
    ModelList* mlist;
    kit::Canvas* DarkCanvas;
    QLabel* statusmessage;
    kit::Canvas* VellotrixLogo;
    kit::ProgressWheel* itemwheel;
    kit::Timer* UpdateCategories;
    kit::Timer* UpdateUI;
    QLabel* items;
    kit::Timer* MyModelsCloudRefresh;
    kit::Canvas* TitleBarUnifiedCanvas;
    kit::Canvas* TopDivider;
    kit::Canvas* BottomDivider;
    imSplitter* imSplitter1;
    kit::Timer* CheckSidebarSize;
    kit::Timer* CheckUpdate;

    // Properties.
    bool RefreshOnActivate = false;
    qint64 ModelIndex = -1;
    // The entry UUID of that row when the list showed My Models; a My Models load selects
    // that entry again wherever it now stands.
    QString SelectedEntryUUID;
    NSToolbarMain* MainToolbar = nullptr;
    bool MainToolbarReady = false;
    qint64 PreviousScrollPosition = 0;

    // Window events.
    void Event_Close();
    void Event_Open();
    void Event_Deactivate();
    void Event_Activate();
    bool Event_KeyDown(const QString& key);
    void Event_Moved();
    void Event_EnableMenuItems(MenuBar& bar);

    // Frame: toolbar, timers and chrome.
    void BuildToolbar();
    void UpdateScrollBars_Action();
    void FixScrollBars_Run();
    void UpdateUI_Action();
    void CheckLinkReferred_Action();
    void CheckUpdate_Action();
    void MyModelsCloudRefresh_Action();
    void CheckSearch_Action();
    void ModelBar_Paint(QPainter& g);
    void TopDivider_Paint(QPainter& g);
    void BottomDivider_Paint(QPainter& g);
    void TitleBarUnifiedCanvas_Open();
    void TopDivider_Open();
    void imSplitter1_Open();

    // Sidebar: lists, selection pipeline, empty-state page, Smart Categories, size.
    void SidebarBackground_Paint(QPainter& g);
    void SidebarBackground_Open();
    void mmlist_Open();
    void mmlist_ExpandRow(int row);
    void mmlist_CollapseRow(int row);
    void mmlist_Change();
    void clist_Open();
    void clist_ExpandRow(int row);
    void clist_CollapseRow(int row);
    void clist_Change();
    bool clist_KeyDown(const QKeyEvent& event);
    void clist_DoubleClick();
    bool clist_MouseDown(const QMouseEvent& event);
    void DarkCanvas_Paint(QPainter& g);
    void DarkCanvas_Open();
    void VellotrixLogo_Paint(QPainter& g);
    void CategoryChangeCleanup_Action();
    void UpdateCategories_Action();
    void LoadModelList_Run();
    void CheckSidebarSize_Action();
    void AddGroup(const QString& text, const QString& tag);
    void AddModelCategory(const QString& text, const QString& tag);
    void AddCategoriesToMyModels(const QString& text, const QString& tag);
    void AddMyModelsGroup(const QString& text, const QString& tag);
    void ChangingCategories();
    void LoadNewCategorySelection();
    void CategoryIsMyModels(const QString& rowText);
    void DisplayHelperText();
    void LoadSmartCategories(bool select);
    void RemoveSmartCategory();
    void CheckSourceText();

    // Model list and search.
    void mlist_DoubleClick();
    bool mlist_KeyDown(const QKeyEvent& event);
    void mlist_Open();
    void mlist_Change();
    bool mlist_MouseDown(const QMouseEvent& event);
    bool mlist_SortColumn(int column);
    void PushButton1_Action();
    void ClearSearch_Action();
    void FindMyMac();
    void VXAddModels(const QString& category);
    // The rows of the categories, in their order, made together.
    void VXAddModels(const QStringList& categories);
    void AddModelsByDate(const QString& category, const QString& year);
    void AddByThisMac(const QString& category, const QString& modelIdentifier);
    void AddByRecentChanges();
    void AddBySmartCategory(const QString& category, const QString& identifier);
    bool VXAddBySmartSearch(const QString& modelUUID, const QString& searchText);
    void MMAddModels(qint64 entryIndex, const QString& modelName, const QString& modelUUID);
    bool MMAddBySmartSearch(const QString& description, const QString& serialNumber,
                            const QString& modelName, const QString& searchText);
    void PerformSearch(const QString& searchText, const QString& mode);
    void SearchStart(const QString& text);
    void CreateSearchCopy();
    void AddHistory();
    void MigrateMyModelList();
    void VXBuildModelDetails(const QString& category, qint64 modelIndex);
    void AddByCurrentModels(const QString& category);
    void SearchCleared();
    void AddByModelCategory(const QString& name);
    void AddByCoverage(const QString& state);
    void AddByArchive();

    // Model list and search: additions of the model list's own files.
    // Searches for the text that arrived while a load or a search was running, once the
    // wheel is hidden again; the list-load pipeline calls it after hiding the wheel.
    void ApplyPendingSearch();
    // End of the model list's additions.

    // Menu commands: the handlers registered by item name, each answering whether it
    // handled the command.
    void AddMenuHandlers();
    bool _FileClose_Action();
    bool _ColorLabelMenu_Action(int label);
    bool _EditViewOptions_Action();
    bool _FileEditSmartCategory_Action();
    bool _FileNewSmartCategory_Action();
    bool _FileDeleteSmartCategory_Action();
    bool _FileNewMyModel_Action();
    bool _FileDeleteMyModel_Action();
    bool _FileExport_Action();
    bool _FileCompare_Action();
    bool _FileImport_Action();
    bool _FilePrint_Action();
    bool _SortDescending_Action();
    bool _SortAscending_Action();
    bool _ViewSupportStatus_Action();
    bool _FileFind_Action();
    bool _FileOpen_Action();
    // View > Show View Options: the kind of view for the selected sidebar row, "Group" or
    // "SmartCategory"; empty when the row has none.
    QString ViewOptionsType() const;

    // Selection commands.
    void CompareModels();
    void RemoveMyModelEntry(bool confirmed);
    void ExportMyModels();
    void AddNewMyModel();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    MainWindow();

    void applyWindowSettings();
    void createControls();
    void nameControls();
    void createSidebar();
    void createModelBar();
    void createHiddenLists();
    void createModelArea();
    void createCountLine();
    void createTitleBand();
    void createTimers();
    void configureSidebarList(FSGradientListbox* list, bool scrollBar);
    void configureModelList();
    void connectHandlers();
    void runOpenSteps();
    void paintBorderLine(QPainter& g, bool topEdge, int width, int height) const;
    bool addSegmentShouldBeEnabled() const;
    bool removeSegmentShouldBeEnabled() const;
    void showRememberedSidebarList();
    void placeWindow();
    void storeFrame() const;
    void storeGroupStates() const;
    void startCloudPolling();
    void copyRecentSearchesToSharedList() const;
    // The number of entries of the My Models collection.
    static qint64 myModelsCount();

    // Menu commands.
    void sortModels(int direction);
    void reloadModelList();
    void labelSelectedRows(int label);
    void recognizeImport(const QString& file);
    void handOverImport(const std::optional<seams::ImportRequest>& request);
    std::vector<kit::MenuItem> contextMenuItems(int row) const;
    void carryOutContextCommand(const QString& identity, int row);
    bool importReading_ = false;

    MenuHandlers menuHandlers_{this};
    static QPointer<MainWindow> instance_;

    // Model list and search: additions of the model list's own files.
    void openSelectedCatalogModel();
    void openSelectedMyModel();
    void openMyModelsRow(int row);
    bool entryHasCatalogModel(int row) const;
    void openCatalogModelOfEntry(int row);
    std::vector<int> myModelsMatches(const QString& searchText);
    std::vector<int> catalogMatches(const QString& searchText);
    void prepareSearchRows();
    std::optional<QString> pendingSearch_;
    SearchMatching::IndexTexts searchIndexTexts_;
    SearchMatching::SearchRows searchRows_;
    // End of the model list's additions.
};

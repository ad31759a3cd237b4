#include "mainwindow/MainWindow.h"

#include <QShowEvent>

#include "kit/ElidingLabel.h"
#include "kit/Fonts.h"

QPointer<MainWindow> MainWindow::instance_;

namespace {

using kit::Lock;
using kit::LockAll;
using kit::Locks;

constexpr Locks kLeftTopBottom = Locks(Lock::Left) | Lock::Top | Lock::Bottom;
constexpr Locks kLeftTopRight = Locks(Lock::Left) | Lock::Top | Lock::Right;
constexpr Locks kLeftRightBottom = Locks(Lock::Left) | Lock::Right | Lock::Bottom;

QLabel* styleLabel(QLabel* label, int pixels, bool bold, Qt::Alignment alignment,
                   bool severalLines) {
    label->setFont(kit::pixelFont(pixels, bold));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(severalLines);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

}  // namespace

MainWindow* MainWindow::Instance() {
    if (instance_.isNull()) {
        instance_ = new MainWindow;
        instance_->runOpenSteps();
    }
    return instance_;
}

MainWindow* MainWindow::ExistingInstance() {
    return instance_;
}

MainWindow::MainWindow() {
    applyWindowSettings();
    createControls();
    nameControls();
    connectHandlers();
}

MainWindow::~MainWindow() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void MainWindow::applyWindowSettings() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint);
    resizeContent(703, 515);
    setContentSizeLimits({500, 400}, {1500, 1500});
    setWindowTitle(QStringLiteral("Vellotrix"));
    centerOnPrimaryScreen();
}

void MainWindow::createControls() {
    createSidebar();
    createModelBar();
    UpdateScrollBars = new kit::Timer(50, kit::Timer::Mode::Multiple, this);
    CategoryChangeCleanup = new kit::Timer(1, kit::Timer::Mode::Off, this);
    createHiddenLists();
    createModelArea();
    createCountLine();
    createTitleBand();
    CheckSidebarSize = new kit::Timer(500, kit::Timer::Mode::Single, this);
    CheckUpdate = new kit::Timer(5000, kit::Timer::Mode::Single, this);
}

// Each control is found by its name, as the window's code and tests address it.
void MainWindow::nameControls() {
    const std::pair<QObject*, const char*> controls[] = {
        {SidebarBackground, "SidebarBackground"},
        {CategoriesPanel, "CategoriesPanel"},
        {mmlist, "mmlist"},
        {clist, "clist"},
        {ModelBar, "ModelBar"},
        {categorytext, "categorytext"},
        {iCloudProgressWheel, "iCloudProgressWheel"},
        {UpdateScrollBars, "UpdateScrollBars"},
        {CategoryChangeCleanup, "CategoryChangeCleanup"},
        {SearchCache, "SearchCache"},
        {CheckSearch, "CheckSearch"},
        {mdlist, "mdlist"},
        {PushButton1, "PushButton1"},
        {CheckLinkReferred, "CheckLinkReferred"},
        {LoadModelList, "LoadModelList"},
        {FixScrollBars, "FixScrollBars"},
        {ClearSearch, "ClearSearch"},
        {ModelsPanel, "ModelsPanel"},
        {mlist, "mlist"},
        {DarkCanvas, "DarkCanvas"},
        {statusmessage, "statusmessage"},
        {VellotrixLogo, "VellotrixLogo"},
        {itemwheel, "itemwheel"},
        {UpdateCategories, "UpdateCategories"},
        {UpdateUI, "UpdateUI"},
        {items, "items"},
        {MyModelsCloudRefresh, "MyModelsCloudRefresh"},
        {TitleBarUnifiedCanvas, "TitleBarUnifiedCanvas"},
        {TopDivider, "TopDivider"},
        {BottomDivider, "BottomDivider"},
        {imSplitter1, "imSplitter1"},
        {CheckSidebarSize, "CheckSidebarSize"},
        {CheckUpdate, "CheckUpdate"},
    };
    for (const auto& [control, name] : controls) {
        control->setObjectName(QString::fromLatin1(name));
    }
}

void MainWindow::createSidebar() {
    SidebarBackground = new kit::Canvas(this);
    place(SidebarBackground, {0, 0, 220, 515}, kLeftTopBottom);
    CategoriesPanel = new kit::PagePanel(2, SidebarBackground);
    place(CategoriesPanel, {0, 52, 220, 465}, kLeftTopBottom);
    mmlist = new FSGradientListbox(2, CategoriesPanel->page(1));
    configureSidebarList(mmlist, false);
    place(mmlist, {0, 52, 220, 464}, kLeftTopBottom);
    clist = new FSGradientListbox(2, CategoriesPanel->page(0));
    configureSidebarList(clist, true);
    place(clist, {0, 52, 220, 464}, Locks(Lock::Top) | Lock::Bottom);
    CategoriesPanel->setCurrentIndex(0);
}

void MainWindow::createModelBar() {
    ModelBar = new kit::Canvas(this);
    place(ModelBar, {220, 52, 483, 43}, kLeftTopRight);
    // Its text is ended with "…" where the window is too narrow for it.
    categorytext = styleLabel(new kit::ElidingLabel(ModelBar), 20, true, Qt::AlignLeft, false);
    place(categorytext, {229, 56, 433, 35}, Locks(Lock::Left) | Lock::Top);
    iCloudProgressWheel = new kit::ProgressWheel(ModelBar);
    place(iCloudProgressWheel, {675, 65, 16, 16}, Locks(Lock::Top) | Lock::Right);
    iCloudProgressWheel->setVisible(false);
}

void MainWindow::createHiddenLists() {
    SearchCache = new SearchSnapshot(3, this);
    place(SearchCache, {-40, 0, 28, 41}, Lock::None);
    SearchCache->setEnabled(false);
    SearchCache->setVisible(false);
    SearchCache->setHeadingVisible(false);
    CheckSearch = new kit::Timer(100, kit::Timer::Mode::Off, this);

    mdlist = new kit::ListBox(1, this);
    place(mdlist, {-65, 130, 45, 43}, Lock::None);
    mdlist->setEnabled(false);
    mdlist->setVisible(false);
    mdlist->setHeadingVisible(false);
    mdlist->setFocusPolicy(Qt::NoFocus);

    PushButton1 = new QPushButton(QStringLiteral("Escape"), this);
    place(PushButton1, {-92, -79, 80, 20}, Locks(Lock::Left) | Lock::Top);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    PushButton1->setVisible(false);

    CheckLinkReferred = new kit::Timer(500, kit::Timer::Mode::Single, this);
    LoadModelList = new WorkerThread(this);
    FixScrollBars = new WorkerThread(this);
    ClearSearch = new kit::Timer(100, kit::Timer::Mode::Off, this);
}

void MainWindow::createModelArea() {
    ModelsPanel = new kit::PagePanel(2, this);
    place(ModelsPanel, {220, 95, 484, 388}, LockAll);
    mlist = new ModelList(6, ModelsPanel->page(0));
    configureModelList();
    place(mlist, {220, 95, 484, 388}, LockAll);
    DarkCanvas = new kit::Canvas(ModelsPanel->page(1));
    place(DarkCanvas, {220, 95, 484, 388}, LockAll);
    statusmessage = styleLabel(new QLabel(DarkCanvas), 18, false, Qt::AlignHCenter, true);
    place(statusmessage, {287, 246, 350, 120}, Locks(Lock::Top) | Lock::Right);
    // The page is dark in both appearances.
    QPalette white = statusmessage->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    statusmessage->setPalette(white);
    VellotrixLogo = new kit::Canvas(DarkCanvas);
    place(VellotrixLogo, {221, 97, 482, 386}, LockAll);
    ModelsPanel->setCurrentIndex(0);

    itemwheel = new kit::ProgressWheel(this);
    place(itemwheel, {-52, 341, 20, 20}, Locks(Lock::Left) | Lock::Bottom);
    itemwheel->setVisible(false);
    UpdateCategories = new kit::Timer(5, kit::Timer::Mode::Off, this);
    UpdateUI = new kit::Timer(5, kit::Timer::Mode::Off, this);
}

void MainWindow::createCountLine() {
    items = styleLabel(new QLabel(QStringLiteral("No category selected"), this), 11, false,
                       Qt::AlignHCenter, false);
    place(items, {220, 485, 483, 28}, kLeftRightBottom);
    MyModelsCloudRefresh = new kit::Timer(5000, kit::Timer::Mode::Off, this);
}

void MainWindow::createTitleBand() {
    TitleBarUnifiedCanvas = new kit::Canvas(this);
    place(TitleBarUnifiedCanvas, {220, 0, 483, 52}, kLeftTopRight);
    TopDivider = new kit::Canvas(TitleBarUnifiedCanvas);
    place(TopDivider, {220, 0, 25, 52}, kLeftTopBottom);
    BottomDivider = new kit::Canvas(this);
    place(BottomDivider, {220, 482, 54, 34}, kLeftRightBottom);

    imSplitter1 = new imSplitter(this);
    place(imSplitter1, {221, 0, 2, 515}, Locks(Lock::Top) | Lock::Bottom);
    imSplitter1->DockBeforeSize = 40;
    imSplitter1->DockAfterSize = 40;
    imSplitter1->MinBeforeArea = 220;
    imSplitter1->MinAfterArea = 400;
    imSplitter1->DoubleClickAction = 0;
    imSplitter1->setBackColor(QColor(0, 128, 255));
    imSplitter1->HasBackColor = false;
    imSplitter1->setVisible(false);
    imSplitter1->setEnabled(false);
}

void MainWindow::configureSidebarList(FSGradientListbox* list, bool scrollBar) {
    list->setColumnWidths(QStringLiteral("100%"));
    list->setDefaultRowHeight(24);
    list->setHeadingVisible(false);
    list->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setMultipleSelection(false);
    list->setRequiresSelection(true);
    list->setExpandableRows(true);
    list->setDragEnabled(true);
    list->setFont(kit::pixelFont(12));
    list->setFrameShape(QFrame::NoFrame);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void MainWindow::configureModelList() {
    mlist->setColumnWidths(QStringLiteral("100%"));
    mlist->setHeadingVisible(false);
    mlist->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mlist->setMultipleSelection(true);
    // Its rows are never folders: a flat list whose rows start at its left edge.
    mlist->setExpandableRows(false);
    mlist->setFont(kit::pixelFont(11));
    mlist->setFrameShape(QFrame::StyledPanel);
    mlist->setAttribute(Qt::WA_MacShowFocusRect, false);
    mlist->AlternateRows = false;
    mlist->ModelNameSource = 11;
    mlist->ModelPreviewSource = 11;
    mlist->IsActiveWindow = true;
}

void MainWindow::connectHandlers() {
    connect(SidebarBackground, &kit::Canvas::Paint, this, &MainWindow::SidebarBackground_Paint);
    connect(mmlist, &kit::ListBox::ExpandRow, this, &MainWindow::mmlist_ExpandRow);
    connect(mmlist, &kit::ListBox::CollapseRow, this, &MainWindow::mmlist_CollapseRow);
    connect(mmlist, &kit::ListBox::Change, this, &MainWindow::mmlist_Change);
    connect(clist, &kit::ListBox::ExpandRow, this, &MainWindow::clist_ExpandRow);
    connect(clist, &kit::ListBox::CollapseRow, this, &MainWindow::clist_CollapseRow);
    connect(clist, &kit::ListBox::Change, this, &MainWindow::clist_Change);
    clist->onKeyDown([this](const QKeyEvent& event) { return clist_KeyDown(event); });
    connect(clist, &kit::ListBox::DoubleClick, this, &MainWindow::clist_DoubleClick);
    clist->onMouseDown([this](const QMouseEvent& event) { return clist_MouseDown(event); });
    connect(ModelBar, &kit::Canvas::Paint, this, &MainWindow::ModelBar_Paint);
    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    connect(mlist, &kit::ListBox::DoubleClick, this, &MainWindow::mlist_DoubleClick);
    mlist->onKeyDown([this](const QKeyEvent& event) { return mlist_KeyDown(event); });
    connect(mlist, &kit::ListBox::Change, this, &MainWindow::mlist_Change);
    mlist->onMouseDown([this](const QMouseEvent& event) { return mlist_MouseDown(event); });
    mlist->onSortColumn([this](int column) { return mlist_SortColumn(column); });
    connect(DarkCanvas, &kit::Canvas::Paint, this, &MainWindow::DarkCanvas_Paint);
    connect(VellotrixLogo, &kit::Canvas::Paint, this, &MainWindow::VellotrixLogo_Paint);
    connect(TopDivider, &kit::Canvas::Paint, this, &MainWindow::TopDivider_Paint);
    connect(BottomDivider, &kit::Canvas::Paint, this, &MainWindow::BottomDivider_Paint);
    connect(imSplitter1, &imSplitter::Open, this, &MainWindow::imSplitter1_Open);

    connect(UpdateScrollBars, &kit::Timer::Action, this, &MainWindow::UpdateScrollBars_Action);
    connect(CategoryChangeCleanup, &kit::Timer::Action, this,
            &MainWindow::CategoryChangeCleanup_Action);
    connect(CheckSearch, &kit::Timer::Action, this, &MainWindow::CheckSearch_Action);
    connect(CheckLinkReferred, &kit::Timer::Action, this, &MainWindow::CheckLinkReferred_Action);
    connect(LoadModelList, &WorkerThread::Run, this, &MainWindow::LoadModelList_Run);
    connect(FixScrollBars, &WorkerThread::Run, this, &MainWindow::FixScrollBars_Run);
    connect(ClearSearch, &kit::Timer::Action, this, &MainWindow::ClearSearch_Action);
    connect(UpdateCategories, &kit::Timer::Action, this, &MainWindow::UpdateCategories_Action);
    connect(UpdateUI, &kit::Timer::Action, this, &MainWindow::UpdateUI_Action);
    connect(MyModelsCloudRefresh, &kit::Timer::Action, this,
            &MainWindow::MyModelsCloudRefresh_Action);
    connect(CheckSidebarSize, &kit::Timer::Action, this, &MainWindow::CheckSidebarSize_Action);
    connect(CheckUpdate, &kit::Timer::Action, this, &MainWindow::CheckUpdate_Action);

    connect(this, &kit::Window::Close, this, &MainWindow::Event_Close);
    connect(this, &kit::Window::Activate, this, &MainWindow::Event_Activate);
    connect(this, &kit::Window::Deactivate, this, &MainWindow::Event_Deactivate);
    connect(this, &kit::Window::Moved, this, &MainWindow::Event_Moved);
    connect(this, &kit::Window::FrameSettled, this, &MainWindow::storeFrame);
    AddMenuHandlers();
}

// The controls' own open steps in creation order, then the window's.
void MainWindow::runOpenSteps() {
    SidebarBackground_Open();
    mmlist_Open();
    clist_Open();
    mlist_Open();
    DarkCanvas_Open();
    TitleBarUnifiedCanvas_Open();
    TopDivider_Open();
    imSplitter1->Event_Open();
    Event_Open();
}

// A window about to show an empty list while its fill is armed runs the fill at once, so
// the first paint shows the filled list.
void MainWindow::showEvent(QShowEvent* event) {
    kit::Window::showEvent(event);
    if (!event->spontaneous() && mlist->rowCount() == 0 &&
        UpdateCategories->mode() != kit::Timer::Mode::Off) {
        UpdateCategories->setMode(kit::Timer::Mode::Off);
        UpdateCategories_Action();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        PushButton1->click();
        return;
    }
    if (!Event_KeyDown(event->text())) {
        kit::Window::keyPressEvent(event);
    }
}

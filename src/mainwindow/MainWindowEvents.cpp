#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mymodels/VXCloud.h"
#include "seams/Seams.h"
#include "store/Preferences.h"
#include "store/RememberedState.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

const QString kWindowName = QStringLiteral("MainWindow");
// The band at the top of the window that the toolbar shares with the title bar.
constexpr int kTitleBandHeight = 52;
const QString kSmartCategoryTag = QStringLiteral("sb.smartcategory");
const QString kSmartCategoriesGroup = QStringLiteral("Smart Categories");

}  // namespace

void MainWindow::Event_Open() {
    BuildToolbar();
    placeWindow();
    App().DisableTabs(this);
    if (App().IsSearchAvailable.load() && MainToolbarReady) {
        MainToolbar->SearchFieldEnabled(true);
    } else {
        CheckSearch->setMode(kit::Timer::Mode::Multiple);
    }
    if (MainToolbarReady) {
        MainToolbar->BtEditorRemoveEnabled(removeSegmentShouldBeEnabled());
        showRememberedSidebarList();
        MainToolbar->BtEditorAddEnabled(addSegmentShouldBeEnabled());
    }
    CheckSourceText();
    startCloudPolling();
}

void MainWindow::Event_Close() {
    copyRecentSearchesToSharedList();
    LoadModelList->Stop();
    FixScrollBars->Stop();
    storeFrame();
    storeGroupStates();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void MainWindow::Event_Activate() {
    if (MainToolbarReady) {
        MainToolbar->SearchField->setRecentSearches(InfoWindowMethods::SearchRecentStrings);
    }
    UpdateScrollBars->setMode(kit::Timer::Mode::Multiple);
    TitleBarUnifiedCanvas->update();
    ModelBar->update();
    mlist->IsActiveWindow = true;
    mlist->viewport()->update();
    if (RefreshOnActivate) {
        CategoryChangeCleanup->setMode(kit::Timer::Mode::Single);
        RefreshOnActivate = false;
    }
}

void MainWindow::Event_Deactivate() {
    copyRecentSearchesToSharedList();
    UpdateScrollBars->setMode(kit::Timer::Mode::Off);
    mlist->IsActiveWindow = false;
    mlist->viewport()->update();
    if (plistText::EqualsIgnoringCase(mainwindow::LastList(), mainwindow::kMyModelsList) &&
        MainToolbarReady && MainToolbar->SearchField->text().isEmpty()) {
        RefreshOnActivate = true;
    }
}

bool MainWindow::Event_KeyDown(const QString& /*key*/) {
    return false;
}

void MainWindow::Event_Moved() {
    App().CurrentDisplayRetina(this);
    clist->viewport()->update();
    mlist->viewport()->update();
    ModelBar->update();
}

void MainWindow::BuildToolbar() {
    MainToolbar = new NSToolbarMain(this);
    MainToolbar->setBandHeight(kTitleBandHeight);
    MainToolbar->attachTo(this);
    MainToolbar->setDisplayMode(NSToolbarMain::DisplayMode::IconOnly);
    MainToolbar->setVisible(true);
    MainToolbar->SearchFieldEnabled(false);
    MainToolbarReady = true;
}

// Add opens the Smart Category editor, or the editor of a new My Models entry; while the
// program has no such window yet the segment stays disabled.
bool MainWindow::addSegmentShouldBeEnabled() const {
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        return bool(seams::registry().NewSmartCategory);
    }
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        return bool(seams::registry().NewMyModelWindow);
    }
    return false;
}

// Remove acts on a selected Smart Category row (not its group row) or on selected My
// Models rows, which the model list shows with its heading.
bool MainWindow::removeSegmentShouldBeEnabled() const {
    const int row = clist->selectedRow();
    if (row != -1 &&
        plistText::EqualsIgnoringCase(clist->rowTag(row).toString(), kSmartCategoryTag) &&
        !plistText::EqualsIgnoringCase(clist->cell(row, 0), kSmartCategoriesGroup)) {
        return true;
    }
    return mlist->selectedRow() != -1 && mlist->headingVisible();
}

void MainWindow::showRememberedSidebarList() {
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        MainToolbar->BtCategory->setSelectedSegment(0);
        CategoriesPanel->setCurrentIndex(0);
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        MainToolbar->BtCategory->setSelectedSegment(1);
        CategoriesPanel->setCurrentIndex(1);
    }
}

void MainWindow::placeWindow() {
    Application& app = App();
    const qint64 top = app.CheckWindowLocation(kWindowName, QStringLiteral("Top"), 150);
    const qint64 left = app.CheckWindowLocation(kWindowName, QStringLiteral("Left"), 100);
    const qint64 height = app.CheckWindowDimensions(kWindowName, QStringLiteral("Height"), 600,
                                                    contentMaximumSize().height());
    const qint64 width = app.CheckWindowDimensions(kWindowName, QStringLiteral("Width"), 750,
                                                   contentMaximumSize().width());
    moveContentTo(static_cast<int>(left), static_cast<int>(top));
    resizeContent(static_cast<int>(width), static_cast<int>(height));
}

void MainWindow::storeFrame() const {
    if (plistDict* location = mainwindow::MainWindowLocation()) {
        location->SetInteger(QStringLiteral("Top"), contentTop());
        location->SetInteger(QStringLiteral("Left"), contentLeft());
        location->SetInteger(QStringLiteral("Width"), contentSize().width());
        location->SetInteger(QStringLiteral("Height"), contentSize().height());
    }
}

// Whether each group row of the category list is expanded, by the group's text.
void MainWindow::storeGroupStates() const {
    plistDict* groups = store::preferences().child(QStringLiteral("Groups"));
    if (groups == nullptr) {
        return;
    }
    for (int row = 0; row < clist->rowCount(); ++row) {
        if (plistText::EqualsIgnoringCase(clist->cell(row, 1), QStringLiteral("Group"))) {
            groups->SetBoolean(clist->cell(row, 0), clist->rowExpanded(row));
        }
    }
}

void MainWindow::startCloudPolling() {
    if (!store::preferences().boolean(QStringLiteral("UseiCloudUserData"), false)) {
        return;
    }
    if (VXCloud::iCloudAvailable()) {
        MyModelsCloudRefresh->setMode(kit::Timer::Mode::Multiple);
    } else {
        MyModelsCloudRefresh->setMode(kit::Timer::Mode::Off);
        store::preferences().setBoolean(QStringLiteral("UseiCloudUserData"), false);
    }
}

void MainWindow::copyRecentSearchesToSharedList() const {
    if (MainToolbarReady) {
        InfoWindowMethods::SearchRecentStrings = MainToolbar->SearchField->recentSearches();
    }
}

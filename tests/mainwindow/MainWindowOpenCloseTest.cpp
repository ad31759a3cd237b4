#include <QDir>
#include <QMenuBar>

#include "MainWindowFixture.h"
#include "app/Application.h"
#include "platform/Screens.h"
#include "store/RememberedState.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using test::MainWindowTest;

class MainWindowOpenCloseTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::Screens::setSource([] {
            return std::vector<platform::Screen>{
                {QRect(0, 0, 1920, 1200), QRect(0, 25, 1920, 1175), 1.0}};
        });
    }
    void TearDown() override {
        platform::Screens::setSource({});
        MainWindowTest::TearDown();
    }
};

// The first placement reads the top with its default 150, which also stores the left as
// 150, so the left's own default 100 is not used.
TEST_F(MainWindowOpenCloseTest, OpensAtTheDefaultPlaceAndStoresTheDefaults) {
    MainWindow* w = window();
    EXPECT_EQ(w->contentTop(), 150);
    EXPECT_EQ(w->contentLeft(), 150);
    EXPECT_EQ(w->contentSize(), QSize(750, 600));
    EXPECT_EQ(location()->GetInteger("Top", 0), 150);
    EXPECT_EQ(location()->GetInteger("Width", 0), 750);
}

TEST_F(MainWindowOpenCloseTest, TheFrameIsStoredAtCloseAndRestoredAtTheNextOpen) {
    MainWindow* first = window();
    first->moveContentTo(321, 123);
    first->resizeContent(910, 640);
    closeMainWindow();
    EXPECT_EQ(location()->GetInteger("Top", 0), 123);
    EXPECT_EQ(location()->GetInteger("Left", 0), 321);
    EXPECT_EQ(location()->GetInteger("Width", 0), 910);
    EXPECT_EQ(location()->GetInteger("Height", 0), 640);

    MainWindow* second = window();
    EXPECT_EQ(second->contentTop(), 123);
    EXPECT_EQ(second->contentLeft(), 321);
    EXPECT_EQ(second->contentSize(), QSize(910, 640));
}

// The menu band above the window's content is not part of the stored frame, so a window
// reopens exactly where and as large as it was.
TEST_F(MainWindowOpenCloseTest, WithTheMenuBarTheStoredFrameIsTheContentArea) {
    MainWindow* first = window();
    ASSERT_NE(first->menuBar(), nullptr);
    EXPECT_EQ(first->contentSize(), QSize(750, 600));
    EXPECT_EQ(first->contentTop(), 150);
    EXPECT_EQ(first->MainToolbar->y(), first->menuBar()->height());
    first->moveContentTo(321, 123);
    first->resizeContent(910, 640);
    closeMainWindow();
    EXPECT_EQ(location()->GetInteger("Top", 0), 123);
    EXPECT_EQ(location()->GetInteger("Height", 0), 640);

    MainWindow* second = window();
    EXPECT_EQ(second->contentTop(), 123);
    EXPECT_EQ(second->contentSize(), QSize(910, 640));
}

TEST_F(MainWindowOpenCloseTest, AStoredSizeAboveTheMaximumGivesTheDefault) {
    location()->SetInteger("Width", 1600);
    location()->SetInteger("Height", 1200);
    EXPECT_EQ(window()->contentSize(), QSize(750, 1200));
}

TEST_F(MainWindowOpenCloseTest, AStoredCornerOnNoScreenGivesTheFallbackPlace) {
    location()->SetInteger("Top", 3000);
    location()->SetInteger("Left", 4000);
    MainWindow* w = window();
    EXPECT_EQ(w->contentTop(), 150);
    EXPECT_EQ(w->contentLeft(), 50);
}

TEST_F(MainWindowOpenCloseTest, TheRememberedListChoosesTheSidebarPageAndSegment) {
    // LastList, then the page and the selected segment it gives.
    const std::tuple<const char*, int, int> cases[] = {
        {"My Models", 1, 1}, {"my models", 1, 1}, {"Categories", 0, 0}, {"Recents", 0, -1}};
    for (const auto& [lastList, page, segment] : cases) {
        location()->SetString("LastList", lastList);
        MainWindow* w = window();
        EXPECT_EQ(w->CategoriesPanel->currentIndex(), page) << lastList;
        EXPECT_EQ(w->MainToolbar->BtCategory->selectedSegment(), segment) << lastList;
        closeMainWindow();
    }
}

TEST_F(MainWindowOpenCloseTest, TheToolbarIsInstalledIconOnly) {
    MainWindow* w = window();
    ASSERT_TRUE(w->MainToolbarReady);
    EXPECT_EQ(w->MainToolbar->parentWidget(), w);
    EXPECT_EQ(w->MainToolbar->displayMode(), NSToolbarMain::DisplayMode::IconOnly);
    EXPECT_FALSE(w->MainToolbar->isHidden());
}

TEST_F(MainWindowOpenCloseTest, WithTheSearchIndexLoadedTheFieldIsEnabledAtOnce) {
    MainWindow* w = window();
    EXPECT_TRUE(w->MainToolbar->SearchField->isEnabled());
    EXPECT_EQ(w->CheckSearch->mode(), kit::Timer::Mode::Off);
}

TEST_F(MainWindowOpenCloseTest, WithoutTheIndexTheFieldWaitsForIt) {
    App().IsSearchAvailable = false;
    MainWindow* w = window();
    EXPECT_FALSE(w->MainToolbar->SearchField->isEnabled());
    EXPECT_EQ(w->CheckSearch->mode(), kit::Timer::Mode::Multiple);
    QTest::qWait(250);
    EXPECT_FALSE(w->MainToolbar->SearchField->isEnabled());

    App().IsSearchAvailable = true;
    EXPECT_TRUE(test::waitUntil([w] { return w->MainToolbar->SearchField->isEnabled(); }, 1000));
    EXPECT_EQ(w->CheckSearch->mode(), kit::Timer::Mode::Off);
}

TEST_F(MainWindowOpenCloseTest, RemoveIsEnabledForASmartCategoryRowOnly) {
    // The selected row of the category list (text, tag), and whether Remove is enabled.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Vintage Macs", "sb.smartcategory", true},
        {"Smart Categories", "sb.smartcategory", false},
        {"All Models", "sb.allmodels", false},
    };
    for (const auto& [text, tag, enabled] : cases) {
        MainWindow* w = window();
        const int row = w->clist->addRow(QStringList{text, ""});
        w->clist->setRowTag(row, QString::fromLatin1(tag));
        w->clist->setSelectedRow(row);
        w->Event_Open();
        EXPECT_EQ(w->MainToolbar->BtEditor->isSegmentEnabled(1), enabled) << text;
        closeMainWindow();
    }
}

TEST_F(MainWindowOpenCloseTest, RemoveIsEnabledForSelectedMyModelsRows) {
    MainWindow* w = window();
    w->mlist->addRow(QStringList{"My iMac"});
    w->mlist->setSelectedRow(0);
    w->Event_Open();
    EXPECT_FALSE(w->MainToolbar->BtEditor->isSegmentEnabled(1));
    w->mlist->setHeadingVisible(true);
    w->Event_Open();
    EXPECT_TRUE(w->MainToolbar->BtEditor->isSegmentEnabled(1));
}

TEST_F(MainWindowOpenCloseTest, GroupRowsStoreWhetherTheyAreExpanded) {
    MainWindow* w = window();
    w->clist->removeAllRows();
    prefsRoot()->Remove("Groups");
    for (const char* group : {"Timeline", "Desktops", "Devices"}) {
        w->clist->addFolder(QStringList{group, "Group"});
    }
    w->clist->addRow(QStringList{"History", ""});
    w->clist->setRowExpanded(2, true);  // before Timeline, whose years go in above it
    w->clist->setRowExpanded(0, true);
    closeMainWindow();

    plistDict* groups = prefsRoot()->child("Groups");
    EXPECT_EQ(groups->count(), 3);
    EXPECT_TRUE(groups->GetBoolean("Timeline", false));
    EXPECT_FALSE(groups->GetBoolean("Desktops", true));
    EXPECT_TRUE(groups->GetBoolean("Devices", false));
}

TEST_F(MainWindowOpenCloseTest, ICloudPollingFollowsTheSettingAndTheDrive) {
    prefsRoot()->SetBoolean("UseiCloudUserData", true);
    const QString drive = QDir(test::TestEnvironment::temporaryFolder()).filePath("CloudDrive");
    qputenv("VELLOTRIX_CLOUD_DRIVE", drive.toUtf8());

    window();  // no drive
    EXPECT_EQ(window()->MyModelsCloudRefresh->mode(), kit::Timer::Mode::Off);
    EXPECT_FALSE(prefsRoot()->GetBoolean("UseiCloudUserData", true));
    closeMainWindow();

    prefsRoot()->SetBoolean("UseiCloudUserData", true);
    QDir().mkpath(drive);
    EXPECT_EQ(window()->MyModelsCloudRefresh->mode(), kit::Timer::Mode::Multiple);
    EXPECT_EQ(window()->MyModelsCloudRefresh->period(), 5000);
    qunsetenv("VELLOTRIX_CLOUD_DRIVE");
}

TEST_F(MainWindowOpenCloseTest, RecentSearchesTravelThroughTheSharedList) {
    MainWindow* w = window();
    InfoWindowMethods::SearchRecentStrings = {"Newton"};
    w->Event_Activate();
    EXPECT_EQ(w->MainToolbar->SearchField->recentSearches(), QStringList{"Newton"});

    w->MainToolbar->SearchField->setRecentSearches({"Lisa", "Newton"});
    w->Event_Deactivate();
    EXPECT_EQ(InfoWindowMethods::SearchRecentStrings, QStringList({"Lisa", "Newton"}));

    w->MainToolbar->SearchField->setRecentSearches({"Cube"});
    closeMainWindow();
    EXPECT_EQ(InfoWindowMethods::SearchRecentStrings, QStringList{"Cube"});
}

TEST_F(MainWindowOpenCloseTest, ActivationRunsTheScrollCycleAndMarksTheList) {
    MainWindow* w = window();
    w->Event_Deactivate();
    EXPECT_EQ(w->UpdateScrollBars->mode(), kit::Timer::Mode::Off);
    EXPECT_FALSE(w->mlist->IsActiveWindow);
    w->Event_Activate();
    EXPECT_EQ(w->UpdateScrollBars->mode(), kit::Timer::Mode::Multiple);
    EXPECT_TRUE(w->mlist->IsActiveWindow);
}

TEST_F(MainWindowOpenCloseTest, MyModelsReloadOnceAfterComingBackUnlessASearchRuns) {
    MainWindow* w = window();
    int reloads = 0;
    QObject::connect(w->CategoryChangeCleanup, &kit::Timer::Action, [&reloads] { ++reloads; });

    location()->SetString("LastList", "My Models");
    w->Event_Deactivate();
    EXPECT_TRUE(w->RefreshOnActivate);
    w->Event_Activate();
    EXPECT_FALSE(w->RefreshOnActivate);
    w->Event_Activate();
    EXPECT_TRUE(test::waitUntil([&reloads] { return reloads == 1; }, 1000));
    QTest::qWait(20);
    EXPECT_EQ(reloads, 1);

    w->MainToolbar->SearchField->setText("Power");
    w->Event_Deactivate();
    EXPECT_FALSE(w->RefreshOnActivate);

    w->MainToolbar->SearchField->clear();
    location()->SetString("LastList", "Categories");
    w->Event_Deactivate();
    EXPECT_FALSE(w->RefreshOnActivate);
}

TEST_F(MainWindowOpenCloseTest, MovingAsksForTheDisplayScale) {
    MainWindow* w = window();
    App().GlobalUseRetinaGraphics = false;
    platform::Screens::setSource([] {
        return std::vector<platform::Screen>{
            {QRect(0, 0, 3000, 3000), QRect(0, 0, 3000, 3000), 2.0}};
    });
    w->Event_Moved();
    EXPECT_TRUE(App().GlobalUseRetinaGraphics);
}

}  // namespace

#include <gtest/gtest.h>

#include "SidebarFixture.h"
#include "kit/ScriptedPrompts.h"
#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"
#include "shell/InfoWindowAppearance.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/VXError.h"

namespace {

using InfoWindowMethods::VXGlobalCategoryList;
using InfoWindowMethods::VXHardwareCategoryList;
using test::callPerKey;
using test::SidebarTest;

const QStringList kReset{"PrepareMyModels(false)"};
const QStringList kSorted{"SortModelsByDate()", "CreateSearchCopy()"};
const QStringList kUnsorted{"CreateSearchCopy()"};

QStringList myModelsLoad(const QStringList& filling) {
    return kReset + QStringList{"PrepareMyModels(true)"} + filling +
           QStringList{"MigrateMyModelList()", "CreateSearchCopy()"};
}

struct SelectionCase {
    const char* name;
    bool myModelsList;
    QString rowText;
    // Made when the test runs: the category lists are filled by then.
    QStringList (*expectedCalls)();
};

class SelectingARow : public SidebarTest, public ::testing::WithParamInterface<SelectionCase> {
  protected:
    void SetUp() override {
        SidebarTest::SetUp();
        addSmartCategory("Fast Macs", "0123456789abcdef0123456789abcdef");
        prefs()->child("Groups")->SetBoolean("Smart Categories", true);
        prefs()->child("Groups")->SetBoolean("Timeline", true);
    }
};

TEST_P(SelectingARow, StoresTheRowAndLoadsItsView) {
    const SelectionCase& c = GetParam();
    FSGradientListbox& list = c.myModelsList ? *window()->mmlist : *window()->clist;
    FSGradientListbox& other = c.myModelsList ? *window()->clist : *window()->mmlist;
    waitForLoad();
    selectAndLoad(list, c.rowText);
    EXPECT_EQ(filling.calls, c.expectedCalls());
    EXPECT_EQ(mainWindowLocation()->GetString("LastList"),
              c.myModelsList ? "My Models" : "Categories");
    EXPECT_EQ(
        mainWindowLocation()->GetInteger(c.myModelsList ? "LastSelectionMM" : "LastSelection"),
        rowWithText(list, c.rowText));
    EXPECT_EQ(other.selectedRow(), -1);
    EXPECT_EQ(window()->categorytext->text(), c.rowText);
    EXPECT_FALSE(window()->itemwheel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SelectingARow,
    ::testing::Values(
        SelectionCase{
            "allModels", false, "All Models",
            [] { return kReset + callPerKey("VXAddModels", VXGlobalCategoryList) + kSorted; }},
        SelectionCase{"currentModels", false, "Current Models",
                      [] {
                          return kReset + callPerKey("AddByCurrentModels", VXHardwareCategoryList) +
                                 kSorted;
                      }},
        SelectionCase{"thisMac", false, "This Mac",
                      [] { return kReset + QStringList{"FindMyMac()"} + kUnsorted; }},
        SelectionCase{"history", false, "History",
                      [] { return kReset + QStringList{"AddHistory()"} + kUnsorted; }},
        SelectionCase{"category", false, "iMac",
                      [] { return kReset + QStringList{"VXAddModels(iMacs)"} + kUnsorted; }},
        SelectionCase{"familyGroup", false, "Desktops",
                      [] { return kReset + QStringList{"VXAddModels()"} + kUnsorted; }},
        SelectionCase{"timelineYear", false, "1984",
                      [] {
                          return kReset +
                                 callPerKey("AddModelsByDate", VXGlobalCategoryList, "1984") +
                                 kSorted;
                      }},
        SelectionCase{"smartCategory", false, "Fast Macs",
                      [] {
                          return kReset +
                                 callPerKey("AddBySmartCategory", VXGlobalCategoryList,
                                            "0123456789abcdef0123456789abcdef") +
                                 kSorted;
                      }},
        SelectionCase{"smartCategoriesGroup", false, "Smart Categories",
                      [] {
                          return kReset +
                                 callPerKey("AddBySmartCategory", VXGlobalCategoryList, "Group") +
                                 kSorted;
                      }},
        SelectionCase{"recents", true, "Recents",
                      [] { return myModelsLoad({"AddByRecentChanges()"}); }},
        SelectionCase{"inWarranty", true, "In Warranty",
                      [] { return myModelsLoad({"AddByCoverage(In)"}); }},
        SelectionCase{"leavingWarranty", true, "Leaving Warranty",
                      [] { return myModelsLoad({"AddByCoverage(Leaving)"}); }},
        SelectionCase{"outOfWarranty", true, "Out Of Warranty",
                      [] { return myModelsLoad({"AddByCoverage(Out)"}); }},
        SelectionCase{"archive", true, "Archive", [] { return myModelsLoad({"AddByArchive()"}); }},
        SelectionCase{"deviceCategory", true, "Mac",
                      [] { return myModelsLoad({"AddByModelCategory(Mac)"}); }},
        SelectionCase{"categoriesGroup", true, "Categories",
                      [] { return myModelsLoad({"AddByModelCategory(Categories)"}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SidebarTest, MyModelsListsTheEntriesThatAreNotArchived) {
    addMyModel("e0", "model-a", false);
    addMyModel("e1", "model-b", true);
    addMyModel("e2", "model-c", false);
    waitForLoad();
    selectAndLoad(*window()->mmlist, "My Models");
    EXPECT_EQ(filling.calls, myModelsLoad({"MMAddModels(0, Unknown, model-a)",
                                           "MMAddModels(2, Unknown, model-c)"}));
}

TEST_F(SidebarTest, ChangesBeforeTheTimerFiresLoadTheLastSelectionOnce) {
    FSGradientListbox& clist = *window()->clist;
    waitForLoad();
    filling.calls.clear();
    clist.setSelectedRow(rowWithText(clist, "History"));
    window()->mmlist->setSelectedRow(0);
    clist.setSelectedRow(rowWithText(clist, "This Mac"));
    waitForLoad();
    EXPECT_EQ(filling.calls, kReset + QStringList{"FindMyMac()"} + kUnsorted);
}

TEST_F(SidebarTest, AFailedLoadStillHidesTheWheel) {
    FSGradientListbox& clist = *window()->clist;
    waitForLoad();
    filling.onCall = [](const QString& call) {
        if (call == "FindMyMac()") {
            throw VXError("no catalog");
        }
    };
    clist.setSelectedRow(rowWithText(clist, "This Mac"));
    window()->UpdateCategories->stop();
    EXPECT_THROW(window()->UpdateCategories_Action(), VXError);
    EXPECT_FALSE(window()->itemwheel->isVisible());
}

struct ReminderCase {
    const char* name;
    int rowsListed;
    bool storedReminder;  // "DisplayiCloudDriveReminder" present and true; else missing
    bool useiCloud;
    bool shown;
};

class iCloudDriveReminder : public SidebarTest,
                            public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(iCloudDriveReminder, IsShownOnceForAListedMyModelsView) {
    const ReminderCase& c = GetParam();
    window();  // opening clears UseiCloudUserData while iCloud Drive is not available
    waitForLoad();
    if (c.storedReminder) {
        prefs()->SetBoolean("DisplayiCloudDriveReminder", true);
    }
    prefs()->SetBoolean("UseiCloudUserData", c.useiCloud);
    kit::ScriptedPrompts prompts;
    if (c.shown) {
        prompts.answerAlert(kit::AlertButton::Cancel);
    }
    filling.rowsFor["AddByArchive()"] = c.rowsListed;
    selectAndLoad(*window()->mmlist, "Archive");
    selectAndLoad(*window()->mmlist, "Archive");
    ASSERT_EQ(prompts.alerts().size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_EQ(prompts.alerts().front().message,
                  "Vellotrix is currently storing My Models on your Mac.");
        EXPECT_FALSE(prefs()->GetBoolean("DisplayiCloudDriveReminder", true));
    }
    EXPECT_EQ(prefs()->Exists("DisplayiCloudDriveReminder"), c.storedReminder || c.rowsListed > 0);
}

INSTANTIATE_TEST_SUITE_P(Views, iCloudDriveReminder,
                         ::testing::Values(ReminderCase{"firstListedView", 2, false, false, true},
                                           ReminderCase{"emptyViewLeavesTheFlag", 0, false, false,
                                                        false},
                                           ReminderCase{"notWhileInICloud", 2, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SidebarTest, ModelIconCacheIsEmptiedWhenTheDisplayScaleChanges) {
    bool retina = true;
    seams::registry().CurrentDisplayRetina = [&](QWidget*) { return retina; };
    const auto cacheHolds = [](const QString& name) {
        InfoWindowMethods::ModelIconCache.insert(name, QPixmap(4, 4));
    };
    cacheHolds("one-x.png");
    FSGradientListbox& clist = *window()->clist;
    waitForLoad();
    EXPECT_EQ(InfoWindowMethods::ModelIconCache.count(), 0);
    EXPECT_EQ(mainwindow::sidebarSeams().CacheIconType, 2);
    cacheHolds("two-x.png");
    selectAndLoad(clist, "History");
    EXPECT_TRUE(InfoWindowMethods::ModelIconCache.contains("two-x.png"));
    retina = false;
    selectAndLoad(clist, "History");
    EXPECT_EQ(InfoWindowMethods::ModelIconCache.count(), 0);
    EXPECT_EQ(mainwindow::sidebarSeams().CacheIconType, 1);
}

TEST_F(SidebarTest, ReloadOfMyModelsRemembersTheSelectedModelRow) {
    mainWindowLocation()->SetString("LastList", "My Models");
    MainWindow& w = *window();
    waitForLoad();
    for (int i = 0; i < 5; ++i) {
        w.mlist->addRow(QString::number(i));
    }
    w.mlist->setSelectedRow(3);
    filling.calls.clear();
    w.CategoryChangeCleanup_Action();
    EXPECT_EQ(w.ModelIndex, 3);
    EXPECT_EQ(w.mlist->rowCount(), 0);
    EXPECT_EQ(filling.calls, myModelsLoad({}));
}

TEST_F(SidebarTest, TheLoadSetsTheToolbarForTheSelection) {
    addSmartCategory("Fast Macs", "0123456789abcdef0123456789abcdef");
    prefs()->child("Groups")->SetBoolean("Smart Categories", true);
    MainWindow& w = *window();
    waitForLoad();
    ASSERT_TRUE(w.MainToolbarReady);
    ASSERT_NE(w.MainToolbar->BtInsightsItem, nullptr);
    selectAndLoad(*w.clist, "Fast Macs");
    EXPECT_TRUE(w.MainToolbar->BtEditor->isSegmentEnabled(1));
    EXPECT_TRUE(w.MainToolbar->BtInsightsItem->isItemHidden());
    selectAndLoad(*w.clist, "Smart Categories");
    EXPECT_FALSE(w.MainToolbar->BtEditor->isSegmentEnabled(1));
    selectAndLoad(*w.mmlist, "Archive");
    EXPECT_FALSE(w.MainToolbar->BtEditor->isSegmentEnabled(1));
    EXPECT_FALSE(w.MainToolbar->BtInsightsItem->isItemHidden());
}

}  // namespace

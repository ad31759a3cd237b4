// Colour labels, the sort order and the vintage filter, chosen from the menu bar.
#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NSToolbarSearchField.h"

namespace {

// Both models are iMacs, but they differ in date and support status: sorting swaps the two, and
// the vintage filter leaves only the later one.
class ViewCommands : public test::CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        catalog.addModel("iMacs", {{"ModelName", "iMac G3"},
                                   {"Introduction", "August 15, 1998"},
                                   {"SortDate", 19980815},
                                   {"SupportStatus", "Obsolete"}});
        catalog.addModel("iMacs", {{"ModelName", "iMac M4"},
                                   {"Introduction", "November 8, 2024"},
                                   {"SortDate", 20241108},
                                   {"SupportStatus", "Supported"}});
    }

    // The enabling pass comes first so that the choice meets a menu matching the selection the
    // test has just made.
    bool chooseLabel(int label) {
        bar.enableMenuItems();
        return bar.chooseMember("ColorLabelMenu", label);
    }
    // Gives the lowest checked label from 1 to 8, or 0 when none has a check mark.
    int checkedLabel() const {
        for (int label = 1; label <= 8; ++label) {
            if (bar.findMember("ColorLabelMenu", label)->hasCheckMark()) {
                return label;
            }
        }
        return 0;
    }
    // Looked up on each call, because reloading or rebuilding the list can move the row; -1 means
    // the list has no timeline.
    int timelineRow() { return rowWithText(*window()->clist, "Timeline"); }
};

TEST_F(ViewCommands, ALabelWithoutASelectedRowChangesNothing) {
    listCatalogRows({{"iMac G3", "iMacs", "0", "uuid-a"}});
    selectListRows({});
    // Puts the check mark on 4 beforehand, so that a choice of 7 wrongly taking effect would show.
    // The command still returns true with no row selected.
    App().ApplyLabels(4);
    EXPECT_TRUE(chooseLabel(7));
    EXPECT_EQ(labelOf("uuid-a"), 0);
    EXPECT_EQ(checkedLabel(), 4);
}

TEST_F(ViewCommands, ALabelGoesToEverySelectedRowUnderItsUUID) {
    listCatalogRows({{"A", "iMacs", "0", "uuid-a"},
                     {"B", "iMacs", "1", "uuid-b"},
                     {"C", "iMacs", "2", "uuid-c"},
                     {"D", "iMacs", "3", "uuid-d"}});
    annotations()->child("ModelData")->child("uuid-b")->SetInteger("ColorLabel", 3);
    // This row is left out of the selection below and must keep its 5, while the 3 of uuid-b is
    // overwritten.
    annotations()->child("ModelData")->child("uuid-d")->SetInteger("ColorLabel", 5);
    selectListRows({0, 1, 2});
    EXPECT_TRUE(chooseLabel(7));
    EXPECT_EQ(labelOf("uuid-a"), 7);
    EXPECT_EQ(labelOf("uuid-b"), 7);
    EXPECT_EQ(labelOf("uuid-c"), 7);
    EXPECT_EQ(labelOf("uuid-d"), 5);
    // The list row shows the new label at once, without the list being loaded again.
    EXPECT_EQ(window()->mlist->rowLabel(2), 7);
    EXPECT_EQ(checkedLabel(), 7);

    EXPECT_TRUE(chooseLabel(1));
    // Label 1 is a stored value of its own; 0 is what a row that was never labelled gives.
    EXPECT_EQ(labelOf("uuid-a"), 1) << "None is stored, not removed";
}

TEST_F(ViewCommands, AMyModelsRowIsLabelledUnderItsEntryNotItsModel) {
    // The row carries two identifiers. Labelling by the entry lets two entries of the same model
    // have different labels.
    listMyModelsRows({{"Office iMac", "iMac M4", "model-uuid", "entry-uuid"}});
    selectListRows({0});
    EXPECT_TRUE(chooseLabel(6));
    EXPECT_EQ(labelOf("entry-uuid"), 6);
    EXPECT_EQ(labelOf("model-uuid"), 0);
}

TEST_F(ViewCommands, DescendingReloadsTheCategoryAndRebuildsAnExpandedTimeline) {
    // Set before the window is shown, so that the timeline is already expanded when the list is
    // first filled.
    prefs()->child("Groups")->SetBoolean("Timeline", true);
    shownWindow();
    FSGradientListbox& clist = *window()->clist;
    ASSERT_TRUE(clist.rowExpanded(timelineRow()));
    EXPECT_EQ(clist.cell(timelineRow() + 1, 0), "1976");
    selectAndLoad(clist, "iMac");
    EXPECT_TRUE(choose("SortDescending"));
    waitForLoad();
    // The default passed is 0, so -1 can only come from the stored setting.
    EXPECT_EQ(prefs()->GetInteger("SortDirection", 0), -1);
    EXPECT_EQ(listedModels(), QStringList({"iMac M4", "iMac G3"}));
    // The years turn round with the models: the first row under the header was 1976 and is now the
    // latest year. The group has to stay expanded for that row to be a year at all.
    EXPECT_EQ(clist.cell(timelineRow() + 1, 0), "2026");
    EXPECT_TRUE(checked("SortDescending"));
    EXPECT_FALSE(checked("SortAscending"));
}

TEST_F(ViewCommands, ACollapsedTimelineStaysCollapsedAndNoTimelineOnlyReloads) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        // The first pass has a collapsed timeline, the second none; in both, the models must still
        // be reloaded in the new order.
        prefs()->SetBoolean("ShowTimeline", shown);
        prefs()->child("Groups")->SetBoolean("Timeline", false);
        shownWindow();
        selectAndLoad(*window()->clist, "iMac");
        EXPECT_TRUE(choose("SortDescending"));
        waitForLoad();
        EXPECT_EQ(listedModels(), QStringList({"iMac M4", "iMac G3"}));
        EXPECT_EQ(timelineRow() != -1, shown);
        if (shown) {
            EXPECT_FALSE(window()->clist->rowExpanded(timelineRow()));
        }
        // Puts the direction back to ascending before closing, so that the second pass starts from
        // the same order as the first and its descending choice is a real change.
        EXPECT_TRUE(choose("SortAscending"));
        waitForLoad();
        closeWindow();
    }
}

TEST_F(ViewCommands, AscendingInMyModelsResortsOnTheKeptColumnOnly) {
    // Both directions start at -1, so the checks below can tell which of them the command changed:
    // My Models has its own setting, and the one for categories must stay.
    prefs()->SetInteger("SortDirection", -1);
    prefs()->SetInteger("MainWindowColumnSortDirection", -1);
    shownWindow();
    selectAndLoad(*window()->mmlist, "My Models");
    listMyModelsRows({{"Beta", "iMac", "m", "e1"}, {"Alpha", "iMac", "m", "e2"}});
    EXPECT_TRUE(choose("SortAscending"));
    EXPECT_EQ(prefs()->GetInteger("MainWindowColumnSortDirection", 0), 1);
    EXPECT_EQ(prefs()->GetInteger("SortDirection", 0), -1);
    // No wait for a load is needed, as the rows already listed are sorted in place.
    EXPECT_EQ(listedModels(), QStringList({"Alpha", "Beta"}));
    EXPECT_TRUE(checked("SortAscending"));
    EXPECT_FALSE(checked("SortDescending"));
}

TEST_F(ViewCommands, HidingVintageTogglesTheSettingTheItemAndTheList) {
    shownWindow();
    selectAndLoad(*window()->clist, "iMac");
    EXPECT_TRUE(choose("ViewSupportStatus"));
    waitForLoad();
    // The default is the opposite of the expected value, here and in the second half, so a setting
    // that was never stored would fail the check.
    EXPECT_TRUE(prefs()->GetBoolean("HideVintageandObsolete", false));
    // The item names what choosing it next will do, so its text changes with the setting.
    EXPECT_EQ(bar.findItem("ViewSupportStatus")->text(), "Show Vintage and Obsolete models");
    EXPECT_EQ(listedModels(), QStringList({"iMac M4"}));

    EXPECT_TRUE(choose("ViewSupportStatus"));
    waitForLoad();
    EXPECT_FALSE(prefs()->GetBoolean("HideVintageandObsolete", true));
    EXPECT_EQ(bar.findItem("ViewSupportStatus")->text(), "Hide Vintage and Obsolete models");
    EXPECT_EQ(listedModels(), QStringList({"iMac G3", "iMac M4"}));
}

TEST_F(ViewCommands, FindPutsTheKeyboardIntoTheSearchFieldAndChangesNothing) {
    shownWindow();
    selectAndLoad(*window()->clist, "iMac");
    window()->MainToolbar->SearchFieldEnabled(true);  // the search index is there
    // Text set by code does not narrow the list, so both models are still listed at the end unless
    // Find itself starts a search.
    window()->MainToolbar->SearchField->setText("G3");
    EXPECT_TRUE(window()->_FileFind_Action());
    EXPECT_TRUE(window()->MainToolbar->SearchField->hasFocus());
    EXPECT_EQ(window()->MainToolbar->SearchField->text(), "G3");
    EXPECT_EQ(listedModels(), QStringList({"iMac G3", "iMac M4"}));
}

}  // namespace

#include <gtest/gtest.h>

#include "SidebarFixture.h"
#include "mainwindow/MainWindow.h"

namespace {

using test::SidebarTest;

// One row as the lists show it: text, cell 1, tag, and whether it is a group.
struct Row {
    QString text;
    QString cell1;
    QString tag;
    bool folder = false;

    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.text.toStdString() << " | " << row.cell1.toStdString() << " | "
         << row.tag.toStdString() << (row.folder ? " | folder" : "");
}

std::vector<Row> rowsOf(const kit::ListBox& list) {
    std::vector<Row> rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        rows.push_back({list.cell(row, 0), list.cell(row, 1), list.rowTag(row).toString(),
                        list.isFolder(row)});
    }
    return rows;
}

std::vector<Row> categoryRows(const QStringList& texts) {
    std::vector<Row> rows;
    for (const QString& text : texts) {
        rows.push_back({text, "", "sb.category"});
    }
    return rows;
}

template <typename... Parts>
std::vector<Row> joined(const Parts&... parts) {
    std::vector<Row> rows;
    (rows.insert(rows.end(), parts.begin(), parts.end()), ...);
    return rows;
}

Row group(const QString& text, const QString& tag) {
    return {text, "Group", tag, true};
}

const QStringList kDesktops{"Apple",           "Classic Macintosh", "eMac",       "iMac",
                            "Mac mini",        "Mac Pro",           "Mac Studio", "Performa",
                            "Power Macintosh", "Power Mac G3/G4/G5"};
const QStringList kNotebooks{"iBook",       "MacBook",   "MacBook Air",    "MacBook Neo",
                             "MacBook Pro", "PowerBook", "PowerBook G3/G4"};
const QStringList kPeripherals{"Accessories", "Apple HomeView", "Apple TV", "Audio",
                               "Cameras",     "Components",     "Displays", "Modems",
                               "Printers",    "Scanners",       "Storage",  "Wi-Fi"};

TEST_F(SidebarTest, FreshPreferencesBuildTheCategoryList) {
    const std::vector<Row> top{
        {"All Models", "", "sb.allmodels"}, {"Current Models", "", "sb.currentmodels"},
        {"This Mac", "", "sb.thismac"},     {"History", "", "sb.history"},
        group("Timeline", "sb.timeline"),   group("Desktops", "sb.desktops")};
    const std::vector<Row> notebooks{group("Notebooks", "sb.notebooks")};
    const std::vector<Row> middle{group("Servers", "sb.servers"), group("Devices", "sb.devices"),
                                  group("Peripherals", "sb.peripherals")};
    const std::vector<Row> bottom{group("Software", "sb.software"),
                                  group("Smart Categories", "sb.smartcategory")};
    const FSGradientListbox& clist = *window()->clist;
    EXPECT_EQ(rowsOf(clist),
              joined(top, categoryRows(kDesktops), notebooks, categoryRows(kNotebooks), middle,
                     categoryRows(kPeripherals), bottom));
    EXPECT_EQ(clist.selectedRow(), 0);
    EXPECT_EQ(clist.textOffset(clist.rowItem(0), 0), 22);
    EXPECT_EQ(clist.textOffset(clist.rowItem(6), 0), 20);
    EXPECT_EQ(clist.columnSortDirection(0), kit::ListBox::SortDirection::None);
}

TEST_F(SidebarTest, FreshPreferencesBuildTheMyModelsList) {
    const std::vector<Row> top{{"My Models", "", "sb.mm"},
                               {"Recents", "", "sb.history"},
                               {"In Warranty", "", "sb.mm.green"},
                               {"Leaving Warranty", "", "sb.mm.yellow"},
                               {"Out Of Warranty", "", "sb.mm.red"},
                               {"Archive", "", "sb.mm.archive"},
                               {"Categories", "", "sb.allmodels", true}};
    const QStringList children{"Apple",
                               "Apple TV",
                               "Apple Vision",
                               "Apple Watch",
                               "Displays",
                               "Mac",
                               "iPad",
                               "iPhone",
                               "iPod",
                               "Newton",
                               "Accessories + Peripherals"};
    EXPECT_EQ(rowsOf(*window()->mmlist), joined(top, categoryRows(children)));
    EXPECT_EQ(window()->mmlist->selectedRow(), -1);
    EXPECT_TRUE(prefs()->child("Groups")->GetBoolean("Categories", false));
}

TEST_F(SidebarTest, WithoutTheTimelineDesktopsIsTheFifthRowAndPositionsMoveUp) {
    prefs()->SetBoolean("ShowTimeline", false);
    mainWindowLocation()->SetInteger("LastSelection", 5);  // stored while Timeline was shown
    const FSGradientListbox& clist = *window()->clist;
    EXPECT_EQ(clist.cell(4, 0), "Desktops");
    EXPECT_EQ(rowWithText(clist, "Timeline"), -1);
    EXPECT_EQ(clist.cell(clist.selectedRow(), 0), "Apple");
}

struct TimelineCase {
    const char* name;
    qint64 sortDirection;
    int children;
    QString first;
    QString last;
};

class TimelineYears : public SidebarTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(TimelineYears, FollowTheSortDirection) {
    const TimelineCase& c = GetParam();
    prefs()->SetInteger("SortDirection", c.sortDirection);
    FSGradientListbox& clist = *window()->clist;
    const int timeline = rowWithText(clist, "Timeline");
    const int before = clist.rowCount();
    clist.setRowExpanded(timeline, true);
    ASSERT_EQ(clist.rowCount() - before, c.children);
    if (c.children > 0) {
        EXPECT_EQ(clist.cell(timeline + 1, 0), c.first);
        EXPECT_EQ(clist.cell(timeline + c.children, 0), c.last);
        EXPECT_EQ(clist.rowTag(timeline + 1).toString(), "sb.timeline.years");
    }
}

INSTANTIATE_TEST_SUITE_P(SortDirections, TimelineYears,
                         ::testing::Values(TimelineCase{"ascending", 1, 51, "1976", "2026"},
                                           TimelineCase{"descending", -1, 51, "2026", "1976"},
                                           TimelineCase{"other", 0, 0, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SidebarTest, HiddenCategoryViewsAreLeftOutIgnoringCase) {
    prefs()->child("CategoryViews")->SetBoolean("IMACS", false);
    const FSGradientListbox& clist = *window()->clist;
    const int desktops = rowWithText(clist, "Desktops");
    EXPECT_EQ(rowWithText(clist, "Notebooks") - desktops - 1, 9);
    EXPECT_EQ(rowWithText(clist, "iMac"), -1);
}

TEST_F(SidebarTest, StoredGroupStatesOpenTheGroups) {
    prefs()->child("Groups")->SetBoolean("Devices", true);
    prefs()->child("Groups")->SetBoolean("Desktops", false);
    const FSGradientListbox& clist = *window()->clist;
    EXPECT_FALSE(clist.rowExpanded(rowWithText(clist, "Desktops")));
    EXPECT_EQ(clist.cell(rowWithText(clist, "Devices") + 1, 0), "Apple Vision");
}

TEST_F(SidebarTest, CollapsingTheMyModelsCategoriesSelectsArchive) {
    mainWindowLocation()->SetString("LastList", "My Models");
    FSGradientListbox& mmlist = *window()->mmlist;
    waitForLoad();
    mmlist.setRowExpanded(rowWithText(mmlist, "Categories"), false);
    waitForLoad();
    EXPECT_EQ(mmlist.cell(mmlist.selectedRow(), 0), "Archive");
    EXPECT_EQ(window()->categorytext->text(), "Archive");
    EXPECT_FALSE(prefs()->child("Groups")->GetBoolean("Categories", true));

    closeWindow();
    EXPECT_EQ(window()->mmlist->rowCount(), 7);
    EXPECT_FALSE(window()->mmlist->rowExpanded(6));
}

struct RememberedCase {
    const char* name;
    QString lastList;
    qint64 position;
    int clistRow;  // expected selection, -1 none
    int mmlistRow;
};

class RememberedSelection : public SidebarTest,
                            public ::testing::WithParamInterface<RememberedCase> {};

// Fresh lists have 41 category rows and 18 My Models rows.
TEST_P(RememberedSelection, IsRestoredByPosition) {
    const RememberedCase& c = GetParam();
    mainWindowLocation()->SetString("LastList", c.lastList);
    mainWindowLocation()->SetInteger("LastSelection", c.position);
    mainWindowLocation()->SetInteger("LastSelectionMM", c.position);
    EXPECT_EQ(window()->clist->selectedRow(), c.clistRow);
    EXPECT_EQ(window()->mmlist->selectedRow(), c.mmlistRow);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RememberedSelection,
    ::testing::Values(RememberedCase{"categoryRow", "Categories", 7, 7, -1},
                      RememberedCase{"minusOneIsTheFirstRow", "Categories", -1, 0, -1},
                      RememberedCase{"beyondTheListIsTheLastRow", "Categories", 500, 40, -1},
                      RememberedCase{"myModelsRow", "My Models", 3, -1, 3},
                      RememberedCase{"myModelsInOtherCase", "my models", 17, -1, 17},
                      RememberedCase{"myModelsBeyondTheList", "My Models", 18, -1, 17},
                      RememberedCase{"unknownListSelectsNothing", "Other", 2, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

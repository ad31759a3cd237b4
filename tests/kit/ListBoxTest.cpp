/*
 * Exercises kit::ListBox from outside, through its public calls and through mouse, key, paint and
 * drag events. Rows are named by flat numbers that also count the children of expanded folders, so
 * adding, sorting, moving or collapsing can change which row a number means. Tests that need real
 * geometry or painting get their list from shownList(), while the others mostly use one that is
 * not shown. Handlers answer with a bool: true from a paint, mouse, key or sort handler takes that
 * step over from the list, while a drag or drop handler tells whether it agrees to the transfer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <memory>
#include <utility>

#include "kit/ContextualClick.h"
#include "kit/ListBox.h"
#include "support/TestEnvironment.h"

using kit::ListBox;

namespace {

// A shown list whose rows area is exactly `width` pixels wide.
std::unique_ptr<ListBox> shownList(int columns, int width = 400, int height = 200) {
    auto list = std::make_unique<ListBox>(columns);
    // A frame or a vertical scroll bar would take pixels from the viewport, and widths worked out
    // for 400 pixels would no longer match.
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->resize(width, height);
    list->show();
    return list;
}

// Reads the first column by flat row number, so the children of an expanded folder appear between
// the folder and the row after it.
QStringList column0(const ListBox& list) {
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row) {
        texts << list.cell(row, 0);
    }
    return texts;
}

// The point is in viewport coordinates, so mouse events that use it must be sent to
// list.viewport() and not to the list itself.
QPoint rowCenter(const ListBox& list, int row) {
    return list.visualItemRect(list.rowItem(row)).center();
}

// Column widths

struct WidthsCase {
    const char* name;
    int columns;
    const char* widths;
    std::vector<int> expected;  // 0: hidden
};

class ColumnWidths : public testing::TestWithParam<WidthsCase> {};

TEST_P(ColumnWidths, ResolvePixelsPercentAndShares) {
    const WidthsCase& c = GetParam();
    const auto list = shownList(c.columns);

    list->setColumnWidths(c.widths);

    std::vector<int> widths;
    for (int column = 0; column < c.columns; ++column) {
        // A hidden column is recorded as 0, so one comparison checks both which columns show and
        // how wide they are.
        widths.push_back(list->isColumnHidden(column) ? 0 : list->columnWidth(column));
    }
    EXPECT_EQ(widths, c.expected);
}

// All cases share 400 pixels. "35%,25%,40%" gives 140, 100 and 160, and the columns without an
// entry are hidden. "40,2*,*" leaves 360 after the fixed pixels, split two to one into 240 and
// 120. With "100,*" the third column has no entry and still gets half of the remaining 300. An
// empty text divides the width evenly.
INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnWidths,
    testing::Values(WidthsCase{"wholeWidth", 6, "100%", {400, 0, 0, 0, 0, 0}},
                    WidthsCase{"percentages", 6, "35%,25%,40%", {140, 100, 160, 0, 0, 0}},
                    WidthsCase{"notSet", 2, "", {200, 200}},
                    WidthsCase{"pixelsThenShare", 3, "100,*", {100, 150, 150}},
                    WidthsCase{"weightedShares", 3, "40,2*,*", {40, 240, 120}},
                    WidthsCase{"percentOfOddWidth", 3, "33%,33%,34%", {132, 132, 136}}),
    [](const testing::TestParamInfo<WidthsCase>& info) { return std::string(info.param.name); });

TEST(ListBox, PercentWidthsFollowTheListsWidth) {
    const auto list = shownList(2);
    list->setColumnWidths("50%,50%");

    list->resize(600, 200);

    // The new width may reach the columns only once pending events have run, so the test waits for
    // 300, half of 600, instead of reading it at once.
    EXPECT_TRUE(test::waitUntil([&] { return list->columnWidth(0) == 300; }));
    EXPECT_EQ(list->columnWidth(1), 300);
}

// Cells, hidden cells and tags

TEST(ListBox, HiddenCellsAndTagsKeepTheirValues) {
    const auto list = shownList(6);
    // One entry for six columns leaves column 0 visible and hides the other five, which then serve
    // as storage for the row.
    list->setColumnWidths("100%");
    const int row = list->addRow(QStringList{"iMac G3", "", "iMacs", "4", "UUID-1", "1998"});
    QImage icon(8, 8, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    list->setCellTag(row, 0, icon);
    list->setRowTag(row, QStringList{"1998", "1999"});

    EXPECT_EQ(row, 0);
    EXPECT_EQ(list->lastAddedRow(), 0);
    EXPECT_TRUE(list->isColumnHidden(4));
    EXPECT_EQ(list->cell(0, 4), "UUID-1");
    EXPECT_EQ(list->cellTag(0, 0).value<QImage>(), icon);
    EXPECT_EQ(list->rowTag(0).toStringList(), QStringList({"1998", "1999"}));
    // A cell without a tag answers with an invalid QVariant, which callers can tell apart from a
    // tag that holds an empty value.
    EXPECT_FALSE(list->cellTag(0, 1).isValid());

    list->setCell(0, 5, "1999");
    EXPECT_EQ(list->cell(0, 5), "1999");
    // Reading a row that does not exist gives an empty string, so callers need not check the row
    // number first.
    EXPECT_EQ(list->cell(7, 0), QString());
}

TEST(ListBox, RowCopiesCarryEveryValueAndSortLikeTheirOwnRows) {
    ListBox source(6);
    for (const char* name : {"B", "a", "c"}) {
        const int row = source.addRow(QStringList{name, "", "iMacs", "0", QString("UUID-") + name});
        source.setCellTag(row, 0, QString("icon-") + name);
        source.setRowTag(row, QStringList{QString("years-") + name});
    }
    ListBox copy(6);
    copy.addRow("first");

    // Rows are appended in the order asked for, not in source order: row 2 is "c" and row 0 is
    // "B". The source has no row 7, and that number is skipped without leaving an empty row.
    copy.addRowCopies(source, {2, 0, 7});

    ASSERT_EQ(copy.rowCount(), 3);
    EXPECT_EQ(copy.lastAddedRow(), 2);
    EXPECT_EQ(column0(copy), QStringList({"first", "c", "B"}));
    EXPECT_EQ(copy.cell(1, 4), "UUID-c");
    EXPECT_EQ(copy.cellTag(1, 0).toString(), "icon-c");
    EXPECT_EQ(copy.rowTag(2).toStringList(), QStringList{"years-B"});
    // Writing to a copied row must not reach the row it came from, which is still row 2 in the
    // source.
    copy.setCell(1, 4, "changed");
    EXPECT_EQ(source.cell(2, 4), "UUID-c");

    // This leaves "c" and "B", and "a" is appended after them. Sorting then has to treat copied
    // rows like added ones and ignore case, which gives "a", "B", "c".
    copy.removeRow(0);
    copy.addRowCopies(source, {1});
    copy.setSortedColumn(0);
    copy.sort();
    EXPECT_EQ(column0(copy), QStringList({"a", "B", "c"}));
}

// Copies held apart from any list outlive their rows and keep apart from later changes.
TEST(ListBox, DetachedRowCopiesKeepTheirValuesAndAppendLikeRowCopies) {
    ListBox source(6);
    for (const char* name : {"B", "a"}) {
        const int row = source.addRow(QStringList{name, "", "iMacs", "0", QString("UUID-") + name});
        source.setCellTag(row, 0, QString("icon-") + name);
        source.setRowTag(row, QStringList{QString("years-") + name});
    }
    // The copies are taken before the source is changed and emptied, so any tie to the source rows
    // would show in the checks below.
    const ListBox::DetachedRows copies = source.detachedRowCopies();
    source.setCell(0, 4, "changed");
    source.removeAllRows();
    ASSERT_EQ(copies.size(), 2U);

    ListBox list(6);
    list.addRow("first");
    // Two copies are held, so 2 and -1 are out of range and skipped, while 1 and 0 are appended in
    // that order.
    list.addRowCopies(copies, {1, 0, 2, -1});

    EXPECT_EQ(column0(list), QStringList({"first", "a", "B"}));
    EXPECT_EQ(list.lastAddedRow(), 2);
    EXPECT_EQ(list.cell(2, 4), "UUID-B");
    EXPECT_EQ(list.cellTag(1, 0).toString(), "icon-a");
    EXPECT_EQ(list.rowTag(2).toStringList(), QStringList{"years-B"});
    list.setCell(2, 4, "changed again");
    // The list got rows of its own, so editing them leaves the held copies as they were, ready to
    // be appended again.
    EXPECT_EQ(copies[0]->text(4), "UUID-B");
}

// A tag made on first read: never before, once for the row and its copies, wherever the
// row has moved by then.
TEST(ListBox, DeferredCellTagsAreMadeOnceOnTheirFirstReadAndFollowTheirRow) {
    ListBox source(2);
    QStringList made;
    for (const char* name : {"c", "a", "b"}) {
        const int row = source.addRow(QStringList{name, QString("hidden-") + name});
        // The maker runs long after this loop, so it keeps its own copy of the name. The list
        // "made" is captured by reference and must live until the last tag is read.
        source.setCellTagOnFirstRead(row, 0, [&made, name = QString(name)] {
            made << name;
            return QVariant(QString("icon-") + name);
        });
    }
    source.setSortedColumn(0);
    // Sorting turns c, a, b into a, b, c, so from here on row 0 is "a" and row 2 is "c". The
    // makers have to move along with their rows.
    source.sort();
    source.setSelectedRow(2);
    // Both kinds of copy are taken while no tag has been made yet, so each has to share the
    // pending maker with its source row.
    const ListBox::DetachedRows detached = source.detachedRowCopies();
    ListBox copy(2);
    copy.addRowCopies(source, {0});
    EXPECT_TRUE(made.isEmpty());

    EXPECT_EQ(source.cellTag(2, 0).toString(), "icon-c");
    // The second read must return the stored value: running the maker again would add another "c"
    // to the record.
    EXPECT_EQ(source.cellTag(2, 0).toString(), "icon-c");
    // Storing the made tag changes the row's data, and that must not disturb the selection.
    EXPECT_EQ(source.selectedRow(), 2);
    EXPECT_FALSE(source.cellTag(2, 1).isValid());
    EXPECT_EQ(copy.cellTag(0, 0).toString(), "icon-a");
    ListBox fromDetached(2);
    fromDetached.addRowCopies(detached, {0, 2});
    EXPECT_EQ(fromDetached.cellTag(0, 0).toString(), "icon-a");
    EXPECT_EQ(fromDetached.cellTag(1, 0).toString(), "icon-c");
    // "c" was made through the source and "a" through a copy, and the detached rows then reused
    // both results. Four rows were read in three lists, but two makers ran.
    EXPECT_EQ(made, QStringList({"c", "a"}));

    // A tag set outright replaces the pending maker, so the one for "b" does not run when the cell
    // is read.
    source.setCellTag(1, 0, QString("set"));
    EXPECT_EQ(source.cellTag(1, 0).toString(), "set");
    EXPECT_EQ(made, QStringList({"c", "a"}));
}

TEST(ListBox, NewRowsAppendInOneStepAfterTheRowsThereWithTheirTagsAndNoneLeftBehind) {
    ListBox list(2);
    list.addRow(QStringList{"first", "kept"});
    QStringList made;
    ListBox::NewRows rows;
    for (const char* name : {"b", "a"}) {
        // The number returned counts within the batch, from 0, and is valid for calls on the
        // batch. Once appended, the same row has another number in the list: batch row 1 becomes
        // list row 2.
        const int row = rows.add(QStringList{name, QString("hidden-") + name});
        rows.setCellTagOnFirstRead(row, 0, [&made, name = QString(name)] {
            made << name;
            return QVariant(QString("icon-") + name);
        });
        rows.setRowTag(row, QString("tag-") + name);
    }
    // This batch goes out of scope with its row still in it, the case in which no list takes the
    // row over.
    ListBox::NewRows unused;
    unused.add(QStringList{"never appended"});

    list.appendNewRows(rows);
    // Appending empties the batch, so the second call adds nothing and the count stays at 1 + 2 =
    // 3 rows.
    list.appendNewRows(rows);

    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.lastAddedRow(), 2);
    EXPECT_EQ(list.cell(0, 1), "kept");
    EXPECT_EQ(list.cell(1, 0), "b");
    EXPECT_EQ(list.cell(2, 1), "hidden-a");
    EXPECT_EQ(list.rowTag(2).toString(), "tag-a");
    // The item must lead back to its flat number, which shows that the list's numbering took in
    // rows added in bulk.
    EXPECT_EQ(list.rowOf(list.rowItem(2)), 2);
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(list.cellTag(2, 0).toString(), "icon-a");
    EXPECT_EQ(made, QStringList{"a"});
}

// Painting makes the tags of the rows on screen, not of the rows below them.
TEST(ListBox, PaintingMakesOnlyTheDeferredTagsOfRowsInView) {
    const auto list = shownList(1, 200, 100);
    QList<int> made;
    for (int i = 0; i < 200; ++i) {
        const int row = list->addRow(QString::number(i));
        list->setCellTagOnFirstRead(row, 0, [&made, i] {
            made << i;
            return QVariant(i);
        });
    }
    list->onCellTextPaint([&list](QPainter&, int row, int, QPoint, QSize) {
        // Reading the tag here is what sets off its maker, so the record shows which rows were
        // painted. Returning false lets the list draw the text itself.
        list->cellTag(row, 0);
        return false;
    });
    // Pending events run first, so the rows are laid out before the picture is taken.
    QTest::qWait(0);
    list->grab();
    ASSERT_FALSE(made.isEmpty());
    // The row height depends on the font, so the limit is loose: 50 rows in 100 pixels would be 2
    // pixels each.
    EXPECT_LT(made.size(), 50);

    list->setScrollPosition(150);
    QTest::qWait(0);
    list->grab();
    EXPECT_TRUE(made.contains(150));
    // Row 100 was jumped over by the scroll, and a row that is passed without being painted must
    // not have its tag made.
    EXPECT_FALSE(made.contains(100));
    EXPECT_EQ(list->cellTag(199, 0).toInt(), 199);
}

// Hierarchy and flat positions

class ListBoxHierarchy : public testing::Test {
  protected:
    // Flat numbers start as 0 "All Models", 1 "Desktops", 2 "Servers" and 3 "Last". The handlers
    // play the part of an application that fills a folder when asked: "Desktops" gets two children
    // and any other folder stays empty.
    void SetUp() override {
        list_.addRow("All Models");
        list_.addFolder("Desktops");
        list_.addFolder("Servers");
        list_.addRow("Last");
        QObject::connect(&list_, &ListBox::ExpandRow, [this](int row) {
            expanded_ << row;
            if (list_.cell(row, 0) == "Desktops") {
                // Rows added while ExpandRow is being handled go into the folder being expanded,
                // not to the end of the list. Since C++17 the left operand of << is evaluated
                // first, so "iMac" is added before "Mac mini".
                added_ << list_.addRow("iMac") << list_.addRow("Mac mini");
            }
        });
        QObject::connect(&list_, &ListBox::CollapseRow, [this](int row) {
            collapsed_ << row;
            // The count is taken inside the handler, because afterwards it could not tell whether
            // the children went before or after the signal.
            rowsWhenCollapsed_ = list_.rowCount();
        });
    }

    ListBox list_;
    QList<int> expanded_;
    QList<int> added_;
    QList<int> collapsed_;
    int rowsWhenCollapsed_ = -1;
};

TEST_F(ListBoxHierarchy, ExpandingByCodeFillsTheFolderDirectlyBelowIt) {
    list_.setRowExpanded(1, true);

    EXPECT_EQ(expanded_, QList<int>({1}));
    EXPECT_EQ(added_, QList<int>({2, 3}));
    EXPECT_EQ(column0(list_),
              QStringList({"All Models", "Desktops", "iMac", "Mac mini", "Servers", "Last"}));
    EXPECT_TRUE(list_.rowExpanded(1));
    EXPECT_TRUE(list_.isFolder(1));
    EXPECT_FALSE(list_.isFolder(2));
    // The flat order alone could also come from top-level rows, so the parent is checked to prove
    // that the child is nested.
    EXPECT_EQ(list_.rowItem(2)->parent(), list_.rowItem(1));
}

TEST_F(ListBoxHierarchy, AnEmptyFolderExpandsAndStaysEmpty) {
    // The handler adds nothing for "Servers". The folder still has to count as expanded, and the
    // list keeps its 4 rows.
    list_.setRowExpanded(2, true);

    EXPECT_EQ(expanded_, QList<int>({2}));
    EXPECT_TRUE(list_.rowExpanded(2));
    EXPECT_EQ(list_.rowCount(), 4);
}

TEST_F(ListBoxHierarchy, CollapsingRemovesTheChildrenBeforeReportingAndExpandingAsksAgain) {
    list_.setRowExpanded(1, true);

    list_.setRowExpanded(1, false);
    EXPECT_EQ(collapsed_, QList<int>({1}));
    // Of the 6 rows, the two children are already gone when the signal arrives, so a handler sees
    // the numbers that hold from then on.
    EXPECT_EQ(rowsWhenCollapsed_, 4);
    EXPECT_EQ(list_.rowItem(1)->childCount(), 0);
    EXPECT_EQ(list_.cell(2, 0), "Servers");

    // Children are not kept while a folder is closed, so each expansion asks for them anew and the
    // handler has to be able to fill the folder again.
    list_.setRowExpanded(1, true);
    EXPECT_EQ(expanded_, QList<int>({1, 1}));
    EXPECT_EQ(list_.rowCount(), 6);
}

TEST_F(ListBoxHierarchy, FoldersExpandedWhileBeingAddedGetTheirChildrenAtOnce) {
    ListBox list;
    QObject::connect(&list, &ListBox::ExpandRow, [&](int row) {
        if (list.cell(row, 0) == "Outer") {
            list.addRow("first");
            const int inner = list.addFolder("Inner");
            // This raises ExpandRow again while the outer handler is still running. "inner child"
            // has to go into "Inner", and once that nested call returns, "last" has to go into
            // "Outer" again.
            list.setRowExpanded(inner, true);
            list.addRow("last");
        } else {
            list.addRow("inner child");
        }
    });
    list.setRowExpanded(list.addFolder("Outer"), true);

    EXPECT_EQ(column0(list), QStringList({"Outer", "first", "Inner", "inner child", "last"}));
}

TEST_F(ListBoxHierarchy, SelectionAndTagsFollowFlatPositions) {
    // The two children take numbers 2 and 3 and push "Servers" from 2 to 4, so row 4 below is a
    // top-level row that follows nested ones.
    list_.setRowExpanded(1, true);
    list_.setRowTag(3, "sb.category");
    list_.setSelectedRow(4);

    EXPECT_EQ(list_.selectedRow(), 4);
    EXPECT_EQ(list_.rowTag(3).toString(), "sb.category");
    EXPECT_EQ(list_.rowItem(3)->text(0), "Mac mini");
}

TEST_F(ListBoxHierarchy, CollapsingAwayTheSelectedRowRaisesChange) {
    list_.setRowExpanded(1, true);
    list_.setSelectedRow(3);
    // The spy is attached after the row is selected, so the one signal it counts comes from the
    // collapse.
    QSignalSpy change(&list_, &ListBox::Change);

    list_.setRowExpanded(1, false);

    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(list_.selectedRow(), -1);
}

// Selection

TEST(ListBox, SettingTheSelectedRowRaisesChangeEvenWhenAlreadySelected) {
    ListBox list;
    list.addRow("a");
    list.addRow("b");
    QSignalSpy change(&list, &ListBox::Change);

    list.setSelectedRow(1);
    // Selecting by code raises Change on each call, even when the selection stays the same, and
    // clearing it with -1 raises Change as well.
    list.setSelectedRow(1);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(list.selectedRow(), 1);

    list.setSelectedRow(-1);
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST(ListBox, SingleSelectionKeepsOneRowAndMultipleKeepsSeveral) {
    ListBox list;
    for (const char* text : {"a", "b", "c", "d"}) {
        list.addRow(text);
    }
    list.setRowSelected(1, true);
    list.setRowSelected(3, true);
    // In single selection the later row replaces the earlier one, so 3 remains and 1 is dropped.
    EXPECT_EQ(list.selectedRows(), QList<int>({3}));

    // Switching the mode keeps row 3 selected, which is why it appears beside 1 and 2 in the next
    // check.
    list.setMultipleSelection(true);
    list.setRowSelected(1, true);
    list.setRowSelected(2, true);
    EXPECT_EQ(list.selectedRows(), QList<int>({1, 2, 3}));
    // With several rows selected, selectedRow() gives the lowest number and not the one selected
    // last.
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_TRUE(list.isRowSelected(2));

    list.setRowSelected(2, false);
    EXPECT_EQ(list.selectedRows(), QList<int>({1, 3}));
}

TEST(ListBox, ClicksSelectAndRaiseChange) {
    const auto list = shownList(1);
    list->addRow("a");
    list->addRow("b");
    QSignalSpy change(list.get(), &ListBox::Change);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 1));

    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(change.count(), 1);
}

TEST(ListBox, ARequiredSelectionCannotBeTakenAwayByTheUser) {
    const auto list = shownList(1);
    list->addRow("a");
    list->addRow("b");
    list->setSelectedRow(0);
    // Two rows do not fill the 200 pixel list, so a point 5 pixels above its bottom edge lies on
    // empty space.
    const QPoint below(10, list->viewport()->height() - 5);

    list->setRequiresSelection(true);
    // Two user actions that would otherwise clear the selection are tried: a Control-click on the
    // selected row and a click on the empty space below. Clicking another row must still move the
    // selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(*list, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(list->selectedRow(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 1));
    EXPECT_EQ(list->selectedRow(), 1);

    list->setRequiresSelection(false);
    // The same Control-click now takes the selection away, which proves that the setting held it
    // before.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCenter(*list, 1));
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST(ListBox, RemovingSelectedRowsRaisesChange) {
    ListBox list;
    for (const char* text : {"a", "b", "c"}) {
        list.addRow(text);
    }
    list.setSelectedRow(1);
    QSignalSpy change(&list, &ListBox::Change);

    list.removeRow(1);
    EXPECT_EQ(column0(list), QStringList({"a", "c"}));
    EXPECT_EQ(change.count(), 1);

    list.setSelectedRow(0);
    list.removeAllRows();
    EXPECT_EQ(list.rowCount(), 0);
    // One Change came from removing row 1, one from selecting row 0 and one from removing all rows
    // with that selection in place.
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(list.addRow("again"), 0);
}

// Sorting

TEST(ListBox, SortsByTheSortedColumnIgnoringCase) {
    ListBox list(2);
    for (const char* text : {"b", "C", "a"}) {
        list.addRow(QStringList{text, "x"});
    }
    list.sort();
    // Until a column is chosen for sorting, sort() leaves the rows in the order they were added.
    EXPECT_EQ(column0(list), QStringList({"b", "C", "a"}));

    list.setSortedColumn(0);
    list.sort();
    // Compared by character code "C" would come first, because capitals precede small letters.
    // Ignoring case puts it last.
    EXPECT_EQ(column0(list), QStringList({"a", "b", "C"}));

    list.setColumnSortDirection(0, ListBox::SortDirection::Descending);
    list.sort();
    EXPECT_EQ(column0(list), QStringList({"C", "b", "a"}));

    // With no direction, sort() keeps the rows as they stand. The descending order from before is
    // not undone, and the new "B" stays at the end.
    list.setColumnSortDirection(0, ListBox::SortDirection::None);
    list.addRow("B");
    list.sort();
    EXPECT_EQ(column0(list), QStringList({"C", "b", "a", "B"}));
}

TEST(ListBox, SortKeysOrderRowsByPositionAndRowsWithoutOneByText) {
    ListBox list(2);
    for (const char* number : {"10", "9", "100", "9", "b", "a"}) {
        list.addRow(QStringList{number, number});
    }
    list.setRowTag(3, "second nine");
    // The handler looks the cell up by row number, so that number must still mean the same row
    // while keys are being asked for. Giving nullopt, as for "a" or for column 0, leaves the row
    // to be compared by its text.
    list.onSortKey([&](int row, int column) -> std::optional<qint64> {
        bool ok = false;
        const qint64 key = list.cell(row, 1).toLongLong(&ok);
        return column == 1 && ok ? std::optional<qint64>(key) : std::nullopt;
    });

    list.setSortedColumn(1);
    list.sort();
    // Rows with a key come before those without one, which follow in text order. The two nines
    // have equal keys and keep their order, so the tagged one is second.
    EXPECT_EQ(column0(list), QStringList({"9", "9", "10", "100", "a", "b"}));
    EXPECT_EQ(list.rowTag(1).toString(), "second nine");

    list.setSortedColumn(0);
    list.sort();
    // Column 0 has no keys, so its numbers are compared as text, where "100" comes before "9".
    EXPECT_EQ(column0(list), QStringList({"10", "100", "9", "9", "a", "b"}));
}

TEST(ListBox, HeadingClicksReportTheNewDirectionBeforeSorting) {
    const auto list = shownList(2);
    list->setHeadingVisible(true);
    list->setHeading(0, "Name");
    for (const char* text : {"b", "a", "c"}) {
        list->addRow(QStringList{text, ""});
    }
    QList<ListBox::SortDirection> reported;
    bool skipSort = false;
    // The direction is read inside the handler, which shows that it has already been switched when
    // the handler is called. Returning true tells the list to leave the rows unsorted.
    list->onSortColumn([&](int column) {
        reported << list->columnSortDirection(column);
        return skipSort;
    });
    const QPoint heading(list->header()->sectionViewportPosition(0) + 5, 5);

    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, heading);
    EXPECT_EQ(column0(*list), QStringList({"a", "b", "c"}));
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, heading);
    EXPECT_EQ(column0(*list), QStringList({"c", "b", "a"}));
    skipSort = true;
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, heading);
    // The third click switches to ascending and reports it, but the handler took over the sorting,
    // so the rows are still in descending order.
    EXPECT_EQ(column0(*list), QStringList({"c", "b", "a"}));

    using D = ListBox::SortDirection;
    EXPECT_EQ(reported, QList<D>({D::Ascending, D::Descending, D::Ascending}));
    EXPECT_EQ(list->sortedColumn(), 0);
    EXPECT_EQ(list->heading(0), "Name");
}

// Look and owner drawing

TEST(ListBox, RowHeightAndHeading) {
    const auto list = shownList(1);
    list->addRow("a");
    EXPECT_FALSE(list->headingVisible());

    list->setDefaultRowHeight(30);
    list->setHeadingVisible(true);

    EXPECT_TRUE(list->headingVisible());
    // The new height takes effect with the next layout, which may come later, so it is waited for.
    EXPECT_TRUE(
        test::waitUntil([&] { return list->visualItemRect(list->rowItem(0)).height() == 30; }));
}

class ListBoxPainting : public testing::Test {
  protected:
    // In the 200 by 100 picture the columns meet at x 100 and the rows span y 0 to 20 and 20 to
    // 40. That leaves three empty row positions below, and the coordinates in these tests rely on
    // it.
    void SetUp() override {
        list_ = shownList(2, 200, 100);
        list_->setColumnWidths("50%,50%");
        list_->setDefaultRowHeight(20);
        list_->addRow(QStringList{"first", "one"});
        list_->addRow(QStringList{"second", "two"});
        list_->setColumnTextOffset(0, 22);
        // An offset set for one cell wins over that of its column, so the text starts at 20 in row
        // 1 and at 22 in row 0.
        list_->setCellTextOffset(1, 0, 20);
    }

    QImage render() {
        // Pending layout and resize events must run before the grab, or the picture could show the
        // old geometry.
        QTest::qWait(0);
        return list_->grab().toImage();
    }

    // Pictures are in device pixels; the places below are logical ones.
    static QRgb pixelAt(const QImage& image, int x, int y) {
        // At a ratio of 2 the logical place (150, 50) is read from device pixel (300, 100).
        return image.pixel((QPointF(x, y) * image.devicePixelRatio()).toPoint());
    }

    static QRect devicePixels(const QImage& image, const QRect& area) {
        const qreal scale = image.devicePixelRatio();
        return QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale).toRect();
    }

    template <typename Test>
    static int pixelsWhere(const QImage& image, const QRect& area, Test test) {
        const QRect device = devicePixels(image, area);
        int count = 0;
        // QRect's bottom() and right() lie inside the rectangle, so both loops include them. The
        // area must lie within the picture.
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                count += test(QColor(image.pixel(x, y))) ? 1 : 0;
            }
        }
        return count;
    }

    template <typename Test>
    static bool allPixelsWhere(const QImage& image, const QRect& area, Test test) {
        const QRect device = devicePixels(image, area);
        // The total is taken from the scaled rectangle, because pixelsWhere() counts device
        // pixels: at a ratio of 2 an area of 200 by 20 holds 16000 of them.
        return pixelsWhere(image, area, test) == device.width() * device.height();
    }

    std::unique_ptr<ListBox> list_;
};

TEST_F(ListBoxPainting, BackgroundIsAskedForEveryCellAndTheEmptyRowsBelow) {
    QList<QPair<int, int>> asked;
    list_->onCellBackgroundPaint([&](QPainter& g, int row, int column, QSize size) {
        asked << qMakePair(row, column);
        // The painter's origin is the corner of the cell, so filling from (0, 0) covers this cell
        // and no other.
        g.fillRect(QRect(QPoint(), size), row % 2 == 0 ? Qt::white : Qt::blue);
        return true;
    });

    const QImage image = render();

    EXPECT_TRUE(asked.contains(qMakePair(0, 1)));
    EXPECT_TRUE(asked.contains(qMakePair(1, 0)));
    EXPECT_TRUE(asked.contains(qMakePair(4, 1)));  // the fifth row position, 80 to 100
    // Height 50 falls in row position 2, which is even and white, and 70 in position 3, which is
    // odd and blue. Neither has a row, so the handler must have painted the empty space.
    EXPECT_EQ(pixelAt(image, 150, 50), QColor(Qt::white).rgb());
    EXPECT_EQ(pixelAt(image, 5, 70), QColor(Qt::blue).rgb());
}

TEST_F(ListBoxPainting, UnhandledBackgroundsShowTheSelectionHighlight) {
    list_->setSelectedRow(1);
    list_->onCellBackgroundPaint([](QPainter& g, int, int, QSize size) {
        g.fillRect(QRect(QPoint(), size), Qt::white);
        // Returning false after painting means that the list goes on with its own drawing, so the
        // highlight of the selected row lies over the white.
        return false;
    });

    const QImage image = render();

    // Both points are at x 190, near the right edge and away from the short texts, so they show
    // background and not letters.
    EXPECT_EQ(pixelAt(image, 190, 2), QColor(Qt::white).rgb());
    EXPECT_NE(pixelAt(image, 190, 22), QColor(Qt::white).rgb());
}

TEST_F(ListBoxPainting, TheTextHandlerGetsTheTextPlaceAndMaySetThePenOrDrawItself) {
    QMap<int, QPoint> places;
    list_->onCellBackgroundPaint([](QPainter& g, int, int, QSize size) {
        g.fillRect(QRect(QPoint(), size), Qt::white);
        return true;
    });
    list_->onCellTextPaint([&](QPainter& g, int row, int column, QPoint text, QSize) {
        // The handler is called for column 1 too, whose text has another place, so the record is
        // kept to column 0.
        if (column == 0) {
            places[row] = text;
        }
        g.setPen(Qt::red);
        return row == 1;  // the second row draws nothing
    });

    const QImage image = render();

    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0].x(), 22);
    EXPECT_EQ(places[1].x(), 20);
    // A y past the middle of the 20 pixel row fits a baseline, which is what QPainter::drawText()
    // takes, rather than the top of the text.
    EXPECT_GT(places[0].y(), 10);
    // Smoothed letter edges mix red with white, so a margin is used instead of exact red: (255,
    // 150, 150) still counts, while white or grey does not.
    const auto reddish = [](const QColor& c) { return c.red() > c.green() + 60; };
    const auto white = [](const QColor& c) { return c == Qt::white; };
    EXPECT_GT(pixelsWhere(image, QRect(0, 0, 200, 20), reddish), 0);
    // The pen was red for this row too, so an all-white strip proves that the list drew no text
    // after the handler returned true.
    EXPECT_TRUE(allPixelsWhere(image, QRect(0, 20, 200, 20), white));
}

TEST_F(ListBoxPainting, TheEmptyTextShowsOnlyWhileThereAreNoRows) {
    const QImage withRows = render();
    list_->setEmptyText("Nothing here");
    // The picture with the empty text set must equal the one taken before it was set, as long as
    // there are rows.
    EXPECT_EQ(render(), withRows);

    list_->removeAllRows();
    const QImage withText = render();
    list_->setEmptyText("");
    const QImage withoutText = render();
    // The comparison is limited to the middle of the list, so the text has to appear there and a
    // difference elsewhere cannot pass for it.
    const QRect middle = devicePixels(withText, QRect(40, 30, 120, 40));
    EXPECT_NE(withText.copy(middle), withoutText.copy(middle));
}

// Mouse, keys and scrolling

TEST(ListBox, RowAtFindsTheRowUnderAPointOfTheViewport) {
    const auto list = shownList(1, 200, 100);
    list->addRow("a");
    list->addRow("b");
    EXPECT_EQ(list->rowAt(rowCenter(*list, 1)), 1);
    EXPECT_EQ(list->rowAt(QPoint(5, 95)), -1);
}

TEST(ListBox, AHandledPressOrKeyDoesNotReachTheList) {
    const auto list = shownList(1);
    list->addRow("a");
    list->addRow("b");
    list->setSelectedRow(0);
    int contextual = 0;
    list->onMouseDown([&](const QMouseEvent& event) {
        contextual += kit::isContextualClick(event) ? 1 : 0;
        // True keeps the event from the list, so a right click can open a menu, say, without
        // moving the selection. Other clicks get false and select as usual.
        return kit::isContextualClick(event);
    });
    QList<int> keys;
    list->onKeyDown([&](const QKeyEvent& event) {
        keys << event.key();
        return event.key() == Qt::Key_Down;
    });

    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, rowCenter(*list, 1));
    // A click is a press and a release, and the handler must be called for the press alone.
    EXPECT_EQ(contextual, 1);
    EXPECT_EQ(list->selectedRow(), 0);

    list->setFocus();
    QTest::keyClick(list.get(), Qt::Key_Down);
    // Without the handler, the Down key would have moved the selection to row 1.
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_EQ(keys, QList<int>({Qt::Key_Down}));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 1));
    EXPECT_EQ(list->selectedRow(), 1);
}

TEST(ListBox, DoubleClicksAreReported) {
    const auto list = shownList(1);
    list->addRow("a");
    QSignalSpy doubleClick(list.get(), &ListBox::DoubleClick);

    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCenter(*list, 0));

    EXPECT_EQ(doubleClick.count(), 1);
}

TEST(ListBox, ScrollPositionIsTheFirstRowShown) {
    const auto list = shownList(1, 200, 100);
    list->setDefaultRowHeight(20);
    for (int i = 0; i < 50; ++i) {
        list->addRow(QString::number(i));
    }

    // Fifty rows of 20 pixels make 1000, and 5 of them fit into the view. Row 30 can therefore
    // stand at the top; a row among the last few could not.
    list->setScrollPosition(30);

    EXPECT_TRUE(test::waitUntil([&] { return list->scrollPosition() == 30; }));
}

}  // namespace

TEST(ListBoxReordering, AMovedRowKeepsItsHiddenCellsTagsAndCheckBox) {
    kit::ListBox list(2);
    list.setColumnWidths(QStringLiteral("100%"));
    list.setRowsReorderable(true);
    for (const char* name : {"A", "B", "C"}) {
        const int row = list.addRow(QString::fromLatin1(name));
        list.setCell(row, 1, QStringLiteral("key ") + QString::fromLatin1(name));
        // The tag holds the number the row had when it was added, so "C" carries a 2 wherever it
        // goes.
        list.setCellTag(row, 1, row);
        list.setRowTag(row, QStringLiteral("tag ") + QString::fromLatin1(name));
        list.setCellCheckBox(row, 0);
    }
    list.setCellCheck(2, 0, true);

    // Moving row 2 to 0 turns A, B, C into C, A, B. The second target counts positions before the
    // row is taken out, so 3 means after the last row, and "A" ends up last: C, B, A.
    list.moveRow(2, 0);
    list.moveRow(1, 3);

    EXPECT_EQ(list.cell(0, 0), QStringLiteral("C"));
    EXPECT_EQ(list.cell(0, 1), QStringLiteral("key C"));
    EXPECT_EQ(list.cellTag(0, 1).toInt(), 2);
    EXPECT_EQ(list.rowTag(0).toString(), QStringLiteral("tag C"));
    EXPECT_TRUE(list.cellCheck(0, 0));
    EXPECT_EQ(list.cell(1, 0), QStringLiteral("B"));
    EXPECT_EQ(list.cell(2, 0), QStringLiteral("A"));
    EXPECT_FALSE(list.cellCheck(2, 0));
    EXPECT_EQ(list.rowCount(), 3);
}

namespace {

const QString kKeyFormat = QStringLiteral("application/x-test-key");

// Sends a drag of the data over the list's first row and drops it there; whether the list
// let the drag in and whether it took the drop.
std::pair<bool, bool> dragAndDrop(ListBox& list, const QMimeData& data) {
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Drag events go to the viewport, where item views receive them. sendEvent() returns after the
    // event has been handled, so the accepted flags can be read afterwards.
    QApplication::sendEvent(list.viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop is sent even when the drag was refused on entering, so the list has to check the
    // format at the drop as well.
    QApplication::sendEvent(list.viewport(), &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace

TEST(ListBoxDragAndDrop, ADraggedRowCarriesWhatItsHandlerPutsInAndMayBeRefused) {
    ListBox list(2);
    list.addRow(QStringList{"Processor Type", "Processor"});
    list.addRow(QStringList{"Locked", "Nothing"});
    EXPECT_EQ(list.dragData(0), nullptr) << "no handler, no drag";

    list.onDragRow([&list](int row, QMimeData& drag) {
        drag.setText(list.cell(row, 0));
        drag.setData(kKeyFormat, list.cell(row, 1).toUtf8());
        // The data has been filled in by now, but false refuses the drag, so dragData() gives null
        // for row 1.
        return row == 0;
    });

    const std::unique_ptr<QMimeData> data = list.dragData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "Processor Type");
    EXPECT_EQ(data->data(kKeyFormat), "Processor");
    EXPECT_EQ(list.dragData(1), nullptr);
    // A row that does not exist gives no drag either, although a handler is set.
    EXPECT_EQ(list.dragData(7), nullptr);
    // Setting a drag handler turns on dragging out alone. Without a drop handler the list takes
    // nothing in.
    EXPECT_EQ(list.dragDropMode(), QAbstractItemView::DragOnly);
}

TEST(ListBoxDragAndDrop, OnlyDragsOfAnAcceptedFormatReachTheDropHandler) {
    const auto list = shownList(1);
    list->addRow(QStringLiteral("field"));
    QStringList dropped;
    bool takes = true;
    list->onDropObject({kKeyFormat}, [&](const QMimeData& drop) {
        dropped << QString::fromUtf8(drop.data(kKeyFormat));
        return takes;
    });

    QMimeData plainText;
    plainText.setText(QStringLiteral("from another program"));
    EXPECT_EQ(dragAndDrop(*list, plainText), std::make_pair(false, false));

    QMimeData keyed;
    keyed.setText(QStringLiteral("Processor Type"));
    keyed.setData(kKeyFormat, "Processor");
    EXPECT_EQ(dragAndDrop(*list, keyed), std::make_pair(true, true));
    // The handler reads this flag by reference. A drag is let in for its format alone, before the
    // handler is asked, so the same data still enters and is refused at the drop.
    takes = false;
    EXPECT_EQ(dragAndDrop(*list, keyed), std::make_pair(true, false));

    // Both keyed drops reached the handler, the refused one included, and the plain text did not.
    EXPECT_EQ(dropped, QStringList({"Processor", "Processor"}));
}

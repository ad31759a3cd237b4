#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kit/PopupMenu.h"

namespace {

TEST(PopupMenu, RowsCarryTagsAndPicturesAndSeparatorsCountAsRows) {
    kit::PopupMenu menu;
    EXPECT_EQ(menu.SelectedRowIndex(), -1);
    EXPECT_EQ(menu.LastAddedRowIndex(), -1);
    menu.AddRow("None Selected");
    menu.SetRowTag(menu.LastAddedRowIndex(), "None");
    menu.AddSeparator();
    menu.AddRow("Blue");
    QPixmap swatch(4, 4);
    swatch.fill(Qt::blue);
    menu.SetRowPicture(menu.LastAddedRowIndex(), QIcon(swatch));
    EXPECT_EQ(menu.RowCount(), 3);
    EXPECT_TRUE(menu.IsSeparator(1));
    EXPECT_FALSE(menu.IsSeparator(2));
    EXPECT_EQ(menu.RowTag(0), "None");
    EXPECT_EQ(menu.RowTag(1), "");
    EXPECT_FALSE(menu.RowPicture(2).isNull());
    EXPECT_TRUE(menu.RowPicture(0).isNull());
}

TEST(PopupMenu, EveryChangeOfTheSelectionIsReportedAlsoWhenCodeMakesIt) {
    kit::PopupMenu menu;
    QSignalSpy changes(&menu, &kit::PopupMenu::SelectionChanged);
    menu.AddRow("One");
    menu.AddRow("Two");
    menu.SetSelectedRowIndex(1);
    menu.SetSelectedRowIndex(1);
    menu.RemoveAllRows();
    EXPECT_EQ(menu.SelectedRowIndex(), -1);
    EXPECT_EQ(menu.SelectedTag(), "");
    ASSERT_EQ(changes.size(), 3);  // the first row, the second, none
    EXPECT_EQ(changes.at(2).at(0).toInt(), -1);
}

}  // namespace

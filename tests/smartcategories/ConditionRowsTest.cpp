#include <QGroupBox>
#include <QMimeData>

#include "SmartCategoryFixture.h"
#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "shell/MenuBar.h"
#include "smartcategories/SCConditionsListbox.h"
#include "smartcategories/SpecificationDrag.h"

namespace test {
namespace {

using ConditionRowsTest = SmartCategoryTest;

constexpr int kAdd = 0;
constexpr int kRemove = 1;

// Where a control stands in window coordinates.
int windowTop(const SmartCategory& editor, const QWidget* control) {
    return control->mapTo(&editor, QPoint(0, 0)).y() - editor.contentsRect().top();
}

// The geometry of every row, the box and the window, and the buttons on the bottom edge.
void expectLayout(const SmartCategory& editor, int rows) {
    ASSERT_EQ(editor.ConditionCount(), rows);
    for (int i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(windowTop(editor, editor.attributestring(i)), 368 + 30 * i);
        EXPECT_EQ(windowTop(editor, editor.containsmenu(i)), 368 + 30 * i);
        EXPECT_EQ(windowTop(editor, editor.searchstring(i)), 368 + 30 * i);
        EXPECT_EQ(windowTop(editor, editor.AddRemoveButtons1(i)), 366 + 30 * i);
        EXPECT_EQ(editor.attributestring(i)->x(), 33);
        EXPECT_EQ(editor.AddRemoveButtons1(i)->x(), 545);
    }
    const int height = 470 + 30 * (rows - 1);
    EXPECT_EQ(editor.GroupBox1->height(), 64 + 30 * (rows - 1));
    EXPECT_EQ(editor.contentSize().height(), height);
    EXPECT_EQ(windowTop(editor, editor.PushButton1), height - 42);
    EXPECT_EQ(windowTop(editor, editor.PushButton2), height - 42);
    EXPECT_EQ(editor.PushButton1->x(), 538);
}

TEST_F(ConditionRowsTest, RowsBoxAndWindowGrowAndShrinkThirtyPointsARow) {
    SmartCategory* editor = newEditor();
    const struct {
        int row;
        int segment;
        int rows;
    } steps[] = {{0, kAdd, 2},    {0, kAdd, 3},    {2, kAdd, 4},
                 {0, kRemove, 3}, {1, kRemove, 2}, {1, kRemove, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "to " << step.rows << " rows");
        pressSegment(*editor, step.row, step.segment);
        expectLayout(*editor, step.rows);
    }
    while (editor->ConditionCount() < 12) {
        pressSegment(*editor, 0, kAdd);
    }
    expectLayout(*editor, 12);
    EXPECT_EQ(windowTop(*editor, editor->attributestring(11)), 698);
    EXPECT_EQ(editor->contentSize().height(), 800);

    pressSegment(*editor, 5, kAdd);
    expectLayout(*editor, 12);
}

TEST_F(ConditionRowsTest, OnlyTheLastRowCannotBeRemoved) {
    SmartCategory* editor = newEditor();
    pressSegment(*editor, 0, kRemove);
    EXPECT_EQ(editor->ConditionCount(), 1);

    pressSegment(*editor, 0, kAdd);
    EXPECT_TRUE(editor->AddRemoveButtons1(0)->isSegmentEnabled(kRemove));
    EXPECT_TRUE(editor->AddRemoveButtons1(1)->isSegmentEnabled(kRemove));

    pressSegment(*editor, 0, kRemove);
    EXPECT_FALSE(editor->AddRemoveButtons1(0)->isSegmentEnabled(kRemove));
}

TEST_F(ConditionRowsTest, AddGoesToTheBottomAndRemovingKeepsTheOrder) {
    SmartCategory* editor = newEditor();
    pressSegment(*editor, 0, kAdd);
    pressSegment(*editor, 0, kAdd);
    const char* names[] = {"Processor Type", "Maximum Memory", "Model Identifier"};
    for (int row = 0; row < 3; ++row) {
        dragSpecification(*editor, names[row], row);
        editor->searchstring(row)->setText(QString::number(row));
    }
    editor->containsmenu(2)->SetSelectedRowIndex(1);

    pressSegment(*editor, 0, kAdd);
    EXPECT_EQ(editor->attributestring(3)->rowCount(), 0);
    pressSegment(*editor, 3, kRemove);
    pressSegment(*editor, 1, kRemove);

    ASSERT_EQ(editor->ConditionCount(), 2);
    EXPECT_EQ(editor->attributestring(0)->cell(0, 0), "Processor Type");
    EXPECT_EQ(editor->attributestring(1)->cell(0, 0), "Model Identifier");
    EXPECT_EQ(editor->attributestring(1)->cell(0, 1), "MachID");
    EXPECT_EQ(editor->searchstring(1)->text(), "2");
    EXPECT_EQ(editor->containsmenu(1)->SelectedRowIndex(), 1);
    expectLayout(*editor, 2);
}

TEST_F(ConditionRowsTest, ADropSetsTheRowsSpecificationAndMode) {
    SmartCategory* editor = newEditor();
    dragSpecification(*editor, "Processor Type", 0);
    editor->containsmenu(0)->SetSelectedRowIndex(1);
    editor->searchstring(0)->setText("G5");
    const QStringList labels = {"None", "Red", "Orange", "Yellow", "Green", "Blue", "Purple"};

    const struct {
        const char* name;
        const char* key;
        QStringList entries;
        bool searchEnabled;
    } drops[] = {{"Color Label", "ColorLabel", labels, false},
                 {"Processor Type", "Processor", {"Contains", "Does not contain"}, true},
                 {"Label by hand", "colorlabel", labels, false},
                 {"Maximum Memory", "RAMMax", {"Contains", "Does not contain"}, true}};
    for (const auto& d : drops) {
        SCOPED_TRACE(d.name);
        QMimeData data;
        data.setText(d.name);
        data.setData(smartcategories::SpecificationKeyFormat, d.key);
        ASSERT_TRUE(drop(*editor, 0, data));

        SCConditionsListbox& field = *editor->attributestring(0);
        ASSERT_EQ(field.rowCount(), 1);
        EXPECT_EQ(field.cell(0, 0), d.name);
        EXPECT_EQ(field.cell(0, 1), d.key);
        EXPECT_EQ(field.rowTag(0).toString(), "sb.spec");
        EXPECT_TRUE(field.isRowSelected(0));
        EXPECT_EQ(menuEntries(*editor->containsmenu(0)), d.entries);
        EXPECT_EQ(editor->containsmenu(0)->SelectedRowIndex(), 0);
        EXPECT_EQ(editor->searchstring(0)->isEnabled(), d.searchEnabled);
        EXPECT_EQ(editor->searchstring(0)->text(), "G5");
    }
}

TEST_F(ConditionRowsTest, ADropWithoutASpecificationKeyIsRefused) {
    SmartCategory* editor = newEditor();
    QMimeData text;
    text.setText("Processor Type");

    EXPECT_FALSE(drop(*editor, 0, text));
    EXPECT_EQ(editor->attributestring(0)->rowCount(), 0);
}

TEST_F(ConditionRowsTest, TheLabelMenuShowsTheLabelNamesOfTheMoment) {
    SmartCategory* editor = newEditor();
    App().menuBar().findMember("ColorLabelMenu", 3)->setText("Urgent");
    dragSpecification(*editor, "Color Label", 0);
    App().menuBar().findMember("ColorLabelMenu", 3)->setText("Red");

    EXPECT_EQ(editor->containsmenu(0)->RowText(1), "Urgent");
    EXPECT_EQ(editor->containsmenu(0)->RowCount(), 7);
}

}  // namespace
}  // namespace test

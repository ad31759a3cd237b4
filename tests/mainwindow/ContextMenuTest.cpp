// The model list's context menu: what it offers for the selected rows and what a choice does.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "CommandsFixture.h"
#include "app/Application.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"

namespace {

const QString kPlaceholder = "9D04FDF5-2476-46DD-9F3A-240784EF482A";

// The texts of a menu level, "-" for a separator.
QStringList texts(const std::vector<kit::MenuItem>& items) {
    QStringList result;
    for (const kit::MenuItem& item : items) {
        result << (item.separator ? QString("-") : item.text);
    }
    return result;
}

class ContextMenu : public test::CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        recordWindows();
        seams::registry().IWCWBuildComparison = [this](bool, const seams::ComparedModels& models) {
            compared = int(models.size());
            return true;
        };
        shownWindow();
    }

    // A right-click on the row; true when the list was told the press was taken.
    bool rightClick(int row) {
        ModelList& list = *window()->mlist;
        const QPoint at = list.visualItemRect(list.rowItem(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        return window()->mlist_MouseDown(press);
    }

    void listMixedCatalogRows() {
        listCatalogRows({{"Mac OS X", "MacOSX", "0", "uuid-os"},
                         {"iMac G3", "iMacs", "0", "uuid-g3"},
                         {"iMac M4", "iMacs", "1", "uuid-m4"}});
    }

    int compared = 0;
};

TEST_F(ContextMenu, CatalogRowsOfferAddOnlyForHardwareFirstRows) {
    listMixedCatalogRows();
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("");
    prompts.answerMenu("");
    selectListRows({1, 2});
    EXPECT_TRUE(rightClick(1));
    selectListRows({0, 1});
    EXPECT_TRUE(rightClick(1));
    ASSERT_EQ(prompts.menus().size(), 2u);
    EXPECT_EQ(texts(prompts.menus()[0]),
              QStringList({"Open", "Add to My Models...", "Compare", "-", "Label"}));
    EXPECT_EQ(texts(prompts.menus()[1]), QStringList({"Open", "Compare", "-", "Label"}));
}

TEST_F(ContextMenu, TheLabelSubmenuCopiesTheMenuBarsWithItsCheckMark) {
    listMixedCatalogRows();
    selectListRows({1});
    App().ApplyLabels(5);
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("");
    rightClick(1);
    const kit::MenuItem& label = prompts.menus()[0].back();
    EXPECT_EQ(texts(label.submenu),
              QStringList({"None", "-", "Red", "Orange", "Yellow", "Green", "Blue", "Purple"}));
    EXPECT_TRUE(label.submenu[4].checked);
    EXPECT_FALSE(label.submenu[0].checked);
}

TEST_F(ContextMenu, MyModelsRowsOfferTheirCatalogModelUnlessItIsThePlaceholder) {
    addMyModel("entry-a", "uuid-g3", false);
    listMyModelsRows({{"Office", "iMac G3", "uuid-g3", "entry-a"},
                      {"Spare", "Unknown model", kPlaceholder, "entry-b"}});
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("");
    prompts.answerMenu("");
    selectListRows({0});
    rightClick(0);
    selectListRows({1});
    rightClick(1);
    EXPECT_EQ(texts(prompts.menus()[0]),
              QStringList({"Open", "Open iMac G3", "Export...", "-", "Delete", "-", "Label"}));
    EXPECT_EQ(texts(prompts.menus()[1]),
              QStringList({"Open", "Export...", "-", "Delete", "-", "Label"}));
}

// Open and Add take the first selected row, Compare and labels every selected row; the
// click on a row that is not selected changes nothing of the selection.
TEST_F(ContextMenu, CommandsActOnTheRowsSelectedBeforeTheClick) {
    catalog.addModel("iMacs", {{"ModelName", "iMac G3"}});
    catalog.addModel("iMacs", {{"ModelName", "iMac M4"}});
    listMixedCatalogRows();
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("open");
    prompts.answerMenu("addToMyModels");
    prompts.answerMenu("compare");
    prompts.answerMenu("label:7");
    selectListRows({1, 2});
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(rightClick(0));
    }
    EXPECT_EQ(window()->mlist->selectedRows(), QList<int>({1, 2}));
    EXPECT_EQ(infoWindows, (std::vector<std::pair<QString, qint64>>{{"iMacs", 0}}));
    EXPECT_EQ(newEntries, (std::vector<std::pair<bool, QString>>{{true, "uuid-g3"}}));
    EXPECT_EQ(compared, 2);
    EXPECT_EQ(labelOf("uuid-g3"), 7);
    EXPECT_EQ(labelOf("uuid-m4"), 7);
    EXPECT_EQ(labelOf("uuid-os"), 0);
}

// A label may be named like a command: the choice is told by the item, not its text.
TEST_F(ContextMenu, ALabelNamedDeleteSetsThatLabel) {
    addMyModel("entry-a", "uuid-g3", false);
    listMyModelsRows({{"Office", "iMac G3", "uuid-g3", "entry-a"}});
    bar.findMember("ColorLabelMenu", 3)->setText("Delete");
    bar.findMember("ColorLabelMenu", 4)->setText("Open");
    selectListRows({0});
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("label:3");
    prompts.answerMenu("label:4");
    rightClick(0);
    EXPECT_EQ(labelOf("entry-a"), 3);
    rightClick(0);
    EXPECT_EQ(labelOf("entry-a"), 4);
    EXPECT_TRUE(prompts.alerts().empty());
    EXPECT_TRUE(editors.empty());
}

TEST_F(ContextMenu, NoMenuWithoutASelectionOrForAPlainClick) {
    listMixedCatalogRows();
    kit::ScriptedPrompts prompts;
    selectListRows({});
    EXPECT_FALSE(rightClick(1));
    selectListRows({1});
    ModelList& list = *window()->mlist;
    const QPoint at = list.visualItemRect(list.rowItem(1)).center();
    QMouseEvent leftPress(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(window()->mlist_MouseDown(leftPress));
    EXPECT_TRUE(prompts.menus().empty());
}

TEST_F(ContextMenu, ARealRightClickKeepsTheSelection) {
    listMixedCatalogRows();
    selectListRows({1, 2});
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("");
    ModelList& list = *window()->mlist;
    QTest::mousePress(list.viewport(), Qt::RightButton, {},
                      list.visualItemRect(list.rowItem(0)).center());
    EXPECT_EQ(prompts.menus().size(), 1u);
    EXPECT_EQ(list.selectedRows(), QList<int>({1, 2}));
}

TEST_F(ContextMenu, ACtrlClickAddsOrRemovesARowAndShowsNoMenu) {
    listMixedCatalogRows();
    selectListRows({1});
    kit::ScriptedPrompts prompts;
    ModelList& list = *window()->mlist;
    const auto ctrlClick = [&list](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list.visualItemRect(list.rowItem(row)).center());
    };
    ctrlClick(2);
    EXPECT_EQ(list.selectedRows(), QList<int>({1, 2}));
    ctrlClick(1);
    EXPECT_EQ(list.selectedRows(), QList<int>({2}));
    EXPECT_TRUE(prompts.menus().empty());
}

}  // namespace

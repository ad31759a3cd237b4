#include <gtest/gtest.h>

#include <QTest>

#include "SidebarFixture.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"

namespace {

using test::SidebarTest;

const QString kFirst = "11111111111111111111111111111111";
const QString kSecond = "2222222222222222222222222222222a";
const QString kThird = "33333333333333333333333333333333";

class SmartCategoriesGroup : public SidebarTest {
  protected:
    void SetUp() override {
        SidebarTest::SetUp();
        prefs()->child("Groups")->SetBoolean("Smart Categories", true);
    }

    int group() { return rowWithText(*window()->clist, "Smart Categories"); }

    QStringList storedUUIDs() {
        QStringList uuids;
        plistDict* entries = annotations()->child("SmartCategories");
        for (qint64 i = 0; i < entries->count(); ++i) {
            uuids << entries->index(i)->GetString("UUID");
        }
        return uuids;
    }

    void select(const QString& text) {
        window()->clist->setSelectedRow(rowWithText(*window()->clist, text));
    }
};

TEST_F(SmartCategoriesGroup, ListsTheSavedSearchesInOrder) {
    addSmartCategory("Fast", kFirst);
    addSmartCategory("Blue", kSecond);
    addSmartCategory("Old", kThird);
    FSGradientListbox& clist = *window()->clist;
    const int g = group();
    ASSERT_EQ(clist.rowCount(), g + 4);
    EXPECT_EQ(rowTexts(clist).mid(g + 1), QStringList({"Fast", "Blue", "Old"}));
    EXPECT_EQ(clist.cell(g + 2, 1), kSecond);
    EXPECT_EQ(clist.rowTag(g + 3).toString(), "sb.smartcategory");
    EXPECT_FALSE(clist.isFolder(g + 1));
}

TEST_F(SmartCategoriesGroup, WithoutSavedSearchesTheGroupIsEmpty) {
    annotations()->Remove("SmartCategories");
    EXPECT_EQ(window()->clist->rowCount(), group() + 1);
    EXPECT_TRUE(annotations()->Exists("SmartCategories"));
    EXPECT_EQ(annotations()->child("SmartCategories")->count(), 0);
}

TEST_F(SmartCategoriesGroup, RemovingDeletesEveryEntryOfTheSelectedSearch) {
    addSmartCategory("Fast", kFirst);
    addSmartCategory("Blue", kSecond);
    addSmartCategory("Blue again", kSecond.toUpper());
    addSmartCategory("Old", kThird);
    prefs()->AddArray("Temp");
    FSGradientListbox& clist = *window()->clist;
    const int rows = clist.rowCount();
    select("Blue");
    window()->RemoveSmartCategory();
    EXPECT_EQ(storedUUIDs(), QStringList({kFirst, kThird}));
    EXPECT_EQ(clist.rowCount(), rows - 1);
    EXPECT_EQ(rowWithText(clist, "Blue"), -1);
    EXPECT_EQ(clist.selectedRow(), -1);
    EXPECT_FALSE(prefs()->Exists("Temp"));
}

TEST_F(SmartCategoriesGroup, AfterRemovingNeitherHeadingNorRemoveSegmentNameTheSearch) {
    addSmartCategory("Fast", kFirst);
    addSmartCategory("Blue", kSecond);
    MainWindow& w = *window();
    select("Blue");
    waitForLoad();
    ASSERT_EQ(w.categorytext->text(), "Blue");
    ASSERT_TRUE(w.MainToolbar->BtEditor->isSegmentEnabled(1));
    w.RemoveSmartCategory();
    EXPECT_EQ(w.categorytext->text(), "");
    EXPECT_FALSE(w.MainToolbar->BtEditor->isSegmentEnabled(1));
}

TEST_F(SmartCategoriesGroup, RemovingTheOnlySearchLeavesAnEmptyArray) {
    addSmartCategory("Fast", kFirst);
    select("Fast");
    window()->RemoveSmartCategory();
    EXPECT_TRUE(storedUUIDs().isEmpty());
    EXPECT_EQ(window()->clist->rowCount(), group() + 1);
}

// Only a saved search's row is removed; the group row and category rows are not.
TEST_F(SmartCategoriesGroup, RemovingIgnoresRowsThatAreNoSavedSearch) {
    addSmartCategory("Fast", kFirst);
    FSGradientListbox& clist = *window()->clist;
    const int rows = clist.rowCount();
    for (const QString& text : QStringList{"Smart Categories", "iMac", "All Models"}) {
        select(text);
        window()->RemoveSmartCategory();
        EXPECT_EQ(clist.rowCount(), rows) << text.toStdString();
        EXPECT_EQ(storedUUIDs(), QStringList({kFirst})) << text.toStdString();
    }
}

struct KeyCase {
    const char* name;
    QString selected;
    Qt::Key key;
    QString group;  // the group whose state is checked
    bool expandedAfter;
};

class ArrowKeys : public SmartCategoriesGroup, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ArrowKeys, OpenAndCloseTheSelectedGroup) {
    const KeyCase& c = GetParam();
    addSmartCategory("Fast", kFirst);
    FSGradientListbox& clist = *window()->clist;
    select(c.selected);
    const int selected = clist.selectedRow();
    QTest::keyClick(&clist, c.key);
    EXPECT_EQ(clist.rowExpanded(rowWithText(clist, c.group)), c.expandedAfter);
    EXPECT_EQ(clist.selectedRow(), selected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeys,
    ::testing::Values(
        KeyCase{"rightOpensAClosedGroup", "Servers", Qt::Key_Right, "Servers", true},
        KeyCase{"leftClosesAnOpenGroup", "Desktops", Qt::Key_Left, "Desktops", false},
        KeyCase{"leftOnACategoryRow", "iMac", Qt::Key_Left, "Desktops", true},
        KeyCase{"rightOnASavedSearch", "Fast", Qt::Key_Right, "Smart Categories", true},
        KeyCase{"leftOnASavedSearch", "Fast", Qt::Key_Left, "Smart Categories", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmartCategoriesGroup, DoubleClickTogglesOnlyGroupRows) {
    addSmartCategory("Fast", kFirst);
    MainWindow& w = *window();
    select("Fast");
    w.clist_DoubleClick();
    EXPECT_TRUE(w.clist->rowExpanded(group()));
    select("Smart Categories");
    w.clist_DoubleClick();
    EXPECT_FALSE(w.clist->rowExpanded(group()));
    w.clist_DoubleClick();
    EXPECT_TRUE(w.clist->rowExpanded(group()));
}

TEST_F(SmartCategoriesGroup, ContextMenuEditsTheSelectedSavedSearch) {
    addSmartCategory("Fast", kFirst);
    QStringList edited;
    seams::registry().EditSmartCategory = [&](const QString& uuid) { edited << uuid; };
    kit::ScriptedPrompts prompts;
    prompts.answerMenu("Edit Smart Category");
    select("Fast");
    QTest::mouseClick(window()->clist->viewport(), Qt::RightButton, {}, QPoint(50, 5));
    ASSERT_EQ(prompts.menus().size(), 1u);
    EXPECT_EQ(prompts.menus().front().front().text, "Edit Smart Category");
    EXPECT_EQ(edited, QStringList({kFirst}));
    EXPECT_EQ(window()->clist->cell(window()->clist->selectedRow(), 0), "Fast");
    seams::registry().EditSmartCategory = nullptr;
}

TEST_F(SmartCategoriesGroup, NoContextMenuWithoutASavedSearchSelected) {
    kit::ScriptedPrompts prompts;
    FSGradientListbox& clist = *window()->clist;
    select("Smart Categories");
    const QMouseEvent click(QEvent::MouseButtonPress, QPointF(50, 5), QPointF(50, 5),
                            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(window()->clist_MouseDown(click));
    clist.setSelectedRow(-1);
    EXPECT_FALSE(window()->clist_MouseDown(click));
    EXPECT_TRUE(prompts.menus().empty());
}

}  // namespace

namespace {

// View > Show View Options asks for the dialog of the selected group, or of the Smart
// Categories, and of no other row.
TEST_F(SmartCategoriesGroup, ViewOptionsAreOfferedForAGroupOrTheSmartCategoriesOnly) {
    addSmartCategory("Fast", kFirst);
    prefs()->child("Groups")->SetBoolean("Desktops", true);
    QStringList asked;
    seams::registry().ViewOptions = [&](const QString& type, const QString& name) {
        asked << type + " " + name;
    };
    for (const char* row : {"Smart Categories", "Desktops", "Fast"}) {
        select(row);
        window()->_EditViewOptions_Action();
    }
    seams::registry().ViewOptions = nullptr;

    EXPECT_EQ(asked, QStringList({"SmartCategory Smart Categories", "Group Desktops"}));
    EXPECT_TRUE(window()->ViewOptionsType().isEmpty());  // "Fast" stays selected
}

}  // namespace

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
    EXPECT_FALSE(prefs()->Exists("Temp"));
}

// The sidebar never goes without a selection: the list is loaded again for the row that
// takes the removed one's place, and no model of the removed search stays listed.
TEST_F(SmartCategoriesGroup, AfterRemovingTheNextSavedSearchOrTheGroupIsShown) {
    const struct {
        QStringList searches;
        QString removed;
        QString shownAfter;
        bool removeEnabledAfter;
    } cases[] = {
        {{"Fast", "Blue", "Old"}, "Blue", "Old", true},
        {{"Fast", "Blue"}, "Blue", "Fast", true},
        {{"Fast"}, "Fast", "Smart Categories", false},
    };
    const QStringList identifiers{kFirst, kSecond, kThird};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed.toStdString() + " of " + c.searches.join(",").toStdString());
        annotations()->Remove("SmartCategories");
        annotations()->AddArray("SmartCategories");
        for (int i = 0; i < c.searches.size(); ++i) {
            addSmartCategory(c.searches[i], identifiers[i]);
        }
        closeWindow();
        MainWindow& w = *window();
        select(c.removed);
        waitForLoad();
        w.mlist->addRow(QStringLiteral("a model of the removed search"));

        w.RemoveSmartCategory();
        waitForLoad();

        EXPECT_EQ(w.clist->cell(w.clist->selectedRow(), 0), c.shownAfter);
        EXPECT_EQ(w.categorytext->text(), c.shownAfter);
        EXPECT_TRUE(listedModels().isEmpty());
        EXPECT_EQ(w.MainToolbar->BtEditor->isSegmentEnabled(1), c.removeEnabledAfter);
    }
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

// The menu is for the saved search under the pointer, which the click selects, whatever
// row was selected before.
TEST_F(SmartCategoriesGroup, ContextMenuEditsTheSavedSearchClicked) {
    addSmartCategory("Fast", kFirst);
    addSmartCategory("Blue", kSecond);
    QStringList edited;
    seams::registry().EditSmartCategory = [&](const QString& uuid) { edited << uuid; };
    kit::ScriptedPrompts prompts;
    FSGradientListbox& clist = *window()->clist;
    const auto rightClick = [&](const QString& text) {
        const QRect row = clist.visualItemRect(clist.rowItem(rowWithText(clist, text)));
        QTest::mouseClick(clist.viewport(), Qt::RightButton, {}, row.center());
    };
    for (const QString& before : {QString("Fast"), QString("Blue"), QString("iMac")}) {
        select(before);
        prompts.answerMenu("Edit Smart Category");
        rightClick("Blue");
        EXPECT_EQ(clist.cell(clist.selectedRow(), 0), "Blue") << before.toStdString();
    }
    ASSERT_EQ(prompts.menus().size(), 3u);
    EXPECT_EQ(prompts.menus().front().front().text, "Edit Smart Category");
    EXPECT_EQ(edited, QStringList({kSecond, kSecond, kSecond}));

    prompts.answerMenu("");
    rightClick("Fast");
    EXPECT_EQ(clist.cell(clist.selectedRow(), 0), "Fast");
    EXPECT_EQ(edited.size(), 3) << "a dismissed menu edits nothing";
    seams::registry().EditSmartCategory = nullptr;
}

// A contextual click on the group row, a category or below the rows offers nothing, also
// while a saved search is selected.
TEST_F(SmartCategoriesGroup, NoContextMenuOffASavedSearch) {
    addSmartCategory("Fast", kFirst);
    kit::ScriptedPrompts prompts;
    FSGradientListbox& clist = *window()->clist;
    const auto clickAt = [](QPoint at) {
        return QMouseEvent(QEvent::MouseButtonPress, QPointF(at), QPointF(at), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    };
    const auto centreOf = [&](const QString& text) {
        return clist.visualItemRect(clist.rowItem(rowWithText(clist, text))).center();
    };
    const QRect last = clist.visualItemRect(clist.rowItem(clist.rowCount() - 1));
    const QPoint belowTheRows(50, last.bottom() + 4);
    ASSERT_EQ(clist.rowAt(belowTheRows), -1);
    select("Fast");
    for (const QPoint at : {centreOf("Smart Categories"), centreOf("All Models"), belowTheRows}) {
        EXPECT_FALSE(window()->clist_MouseDown(clickAt(at)));
    }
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

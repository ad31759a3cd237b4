#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "kit/Toolbar.h"
#include "kit/ToolbarItem.h"
#include "support/TestEnvironment.h"

using kit::Toolbar;
using kit::ToolbarItem;

namespace {

class ToolbarTest : public testing::Test {
  protected:
    void SetUp() override {
        toolbar = new Toolbar(QStringLiteral("vellotrix.test.toolbar"));
        editor = addItem(QStringLiteral("editor"), new QPushButton);
        toolbar->appendFlexibleSpace();
        search = addItem(QStringLiteral("searchfield"), new QLineEdit);
        search->setMinimumSize(150, 23);
        search->setMaximumSize(200, 23);
        toolbar->attachTo(&window);
        window.resize(600, 300);
        window.show();
    }

    ToolbarItem* addItem(const QString& identifier, QWidget* view) {
        auto* item = new ToolbarItem(identifier);
        item->setLabel(identifier + QStringLiteral(" label"));
        item->setView(view);
        toolbar->appendItem(item);
        return item;
    }

    QWidget window;
    Toolbar* toolbar = nullptr;
    ToolbarItem* editor = nullptr;
    ToolbarItem* search = nullptr;
};

}  // namespace

TEST_F(ToolbarTest, AllowedAndDefaultIdentifiersFollowTheAppendOrder) {
    const QStringList expected{"editor", Toolbar::FlexibleSpaceItemIdentifier, "searchfield"};
    EXPECT_EQ(toolbar->defaultItemIdentifiers(), expected);
    EXPECT_EQ(toolbar->allowedItemIdentifiers(), expected);
    EXPECT_EQ(toolbar->identifier(), QStringLiteral("vellotrix.test.toolbar"));
}

TEST_F(ToolbarTest, LookupByIdentifierIgnoresLetterCase) {
    EXPECT_EQ(toolbar->itemForItemIdentifier(QStringLiteral("searchfield")), search);
    EXPECT_EQ(toolbar->itemForItemIdentifier(QStringLiteral("SEARCHFIELD")), search);
    EXPECT_EQ(toolbar->itemForItemIdentifier(QStringLiteral("Editor")), editor);
    EXPECT_EQ(toolbar->itemForItemIdentifier(QStringLiteral("Search")), nullptr);
    EXPECT_EQ(toolbar->itemForItemIdentifier(QString()), nullptr);
    EXPECT_EQ(toolbar->itemForItemIdentifier(Toolbar::FlexibleSpaceItemIdentifier), nullptr);
}

TEST_F(ToolbarTest, FlexibleSpacePushesTheFollowingItemsToTheTrailingEdge) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect editorArea(editor->mapTo(toolbar, QPoint()), editor->size());
    const QRect searchArea(search->mapTo(toolbar, QPoint()), search->size());
    EXPECT_LT(editorArea.right(), 150);
    EXPECT_GT(searchArea.left(), 350);
    EXPECT_EQ(search->width(), 200);
    EXPECT_EQ(search->view()->parentWidget(), search);
}

TEST_F(ToolbarTest, HiddenItemsShowNothingUntilShownAgain) {
    editor->setItemHidden(true);
    EXPECT_TRUE(editor->isItemHidden());
    EXPECT_TRUE(test::waitUntil([&] { return !editor->isVisible(); }));
    EXPECT_TRUE(search->isVisible());

    editor->setItemHidden(false);
    EXPECT_TRUE(test::waitUntil([&] { return editor->isVisible(); }));
}

TEST_F(ToolbarTest, ADisabledItemStaysDisabledWhenShownAndHidden) {
    editor->setItemEnabled(false);
    editor->setItemHidden(true);
    editor->setItemHidden(false);
    EXPECT_FALSE(editor->isEnabled());
    editor->setLabel(QStringLiteral("relabelled"));
    EXPECT_FALSE(editor->isEnabled());
    editor->setItemEnabled(true);
    editor->setItemHidden(true);
    editor->setItemHidden(false);
    EXPECT_TRUE(editor->isEnabled());
    editor->setItemHidden(true);
    editor->setItemEnabled(false);
    editor->setItemHidden(false);
    EXPECT_FALSE(editor->isEnabled()) << "disabled while hidden";
}

TEST_F(ToolbarTest, AnItemCreatedHiddenStaysHiddenWhenAppended) {
    auto* summary = new ToolbarItem(QStringLiteral("Summary"));
    summary->setView(new QPushButton);
    summary->setItemHidden(true);
    toolbar->appendItem(summary);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_EQ(toolbar->itemForItemIdentifier(QStringLiteral("summary")), summary);
}

TEST_F(ToolbarTest, ToolbarSpansTheTopOfTheWindowAsItResizes) {
    EXPECT_EQ(toolbar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(toolbar->width(), 600);
    window.resize(800, 300);
    EXPECT_EQ(toolbar->width(), 800);
}

TEST(SelectableToolbar, OneSelectableItemIsSelectedAtATime) {
    class PagesToolbar : public Toolbar {
      public:
        PagesToolbar() : Toolbar(QStringLiteral("pages")) {}
        QStringList selectableItemIdentifiers() const override { return {"one", "two"}; }
    };
    PagesToolbar toolbar;
    std::vector<QPushButton*> buttons;
    for (const char* identifier : {"one", "two", "other"}) {
        auto* item = new ToolbarItem(QString::fromLatin1(identifier));
        auto* button = new QPushButton;
        button->setCheckable(true);
        item->setView(button);
        toolbar.appendItem(item);
        buttons.push_back(button);
    }

    toolbar.setSelectedItemIdentifier(QStringLiteral("TWO"));
    EXPECT_EQ(toolbar.selectedItemIdentifier(), QStringLiteral("two"));
    EXPECT_TRUE(buttons[1]->isChecked());

    toolbar.setSelectedItemIdentifier(QStringLiteral("other"));  // not selectable
    toolbar.setSelectedItemIdentifier(QStringLiteral("one"));
    EXPECT_EQ(toolbar.selectedItemIdentifier(), QStringLiteral("one"));
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
}

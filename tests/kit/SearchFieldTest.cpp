#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include "kit/SearchField.h"

using kit::SearchField;

namespace {

// The recents menu template as the program's search fields build it.
QMenu* makeTemplate(QObject* owner) {
    auto* menu = new QMenu(QStringLiteral("Search Menu"));
    QObject::connect(owner, &QObject::destroyed, menu, &QObject::deleteLater);
    const auto add = [menu](const QString& text, int tag) {
        QAction* item = text.isEmpty() ? menu->addSeparator() : menu->addAction(text);
        item->setData(tag);
    };
    add(QStringLiteral("Recent Searches"), SearchField::RecentsTitleMenuItemTag);
    add(QStringLiteral("Recents"), SearchField::RecentsMenuItemTag);
    add(QStringLiteral("No Recent Searches"), SearchField::NoRecentsMenuItemTag);
    add(QString(), SearchField::RecentsTitleMenuItemTag);
    add(QStringLiteral("Clear Recent Searches"), SearchField::ClearRecentsMenuItemTag);
    return menu;
}

QStringList menuTexts(const SearchField& field) {
    QStringList texts;
    for (QAction* item : field.searchMenu()->actions()) {
        texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

QAction* menuItem(const SearchField& field, const QString& text) {
    for (QAction* item : field.searchMenu()->actions()) {
        if (item->text() == text) {
            return item;
        }
    }
    return nullptr;
}

class SearchFieldTest : public testing::Test {
  protected:
    void SetUp() override {
        field.setSearchMenuTemplate(makeTemplate(&field));
        field.show();
    }

    void search(const QString& text) {
        field.clear();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    SearchField field;
};

}  // namespace

TEST_F(SearchFieldTest, ShowsTheMagnifierAndThePlaceholder) {
    EXPECT_EQ(field.placeholderText(), "Search");
    ASSERT_FALSE(field.actions().isEmpty());
    EXPECT_FALSE(field.actions().first()->icon().isNull());
}

TEST_F(SearchFieldTest, IncrementalFieldSendsWhileTypingAndAgainOnReturn) {
    QSignalSpy actions(&field, &SearchField::Action);
    QStringList textsSeen;
    QObject::connect(&field, &SearchField::Action, [&] { textsSeen.append(field.text()); });

    QTest::keyClicks(&field, QStringLiteral("iM"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Return);

    EXPECT_EQ(textsSeen, (QStringList{"i", "iM", "iM", "iM"}));
}

TEST_F(SearchFieldTest, WholeStringFieldSendsOnlyOnReturnAndWhenEmptied) {
    field.setSendsWholeSearchString(true);
    QSignalSpy actions(&field, &SearchField::Action);

    QTest::keyClicks(&field, QStringLiteral("ab"));
    EXPECT_EQ(actions.count(), 0);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(actions.count(), 1);

    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(actions.count(), 1);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(actions.count(), 2);
    EXPECT_TRUE(field.text().isEmpty());
}

TEST_F(SearchFieldTest, TheClearButtonSendsTheEmptyText) {
    for (const bool wholeOnly : {false, true}) {
        field.setSendsWholeSearchString(wholeOnly);
        field.setText(QStringLiteral("Mac"));
        QSignalSpy actions(&field, &SearchField::Action);
        QToolButton* clearButton = nullptr;
        for (auto* button : field.findChildren<QToolButton*>()) {
            if (button->defaultAction() &&
                button->defaultAction()->objectName() == "_q_qlineeditclearaction") {
                clearButton = button;
            }
        }
        ASSERT_NE(clearButton, nullptr);
        clearButton->click();
        EXPECT_EQ(actions.count(), 1) << wholeOnly;
        EXPECT_TRUE(field.text().isEmpty());
    }
}

// The look lasts while the text that found nothing stands, and shows on the light and the
// dark palette.
TEST_F(SearchFieldTest, NotFoundTintsTheFieldUntilItsTextChanges) {
    const auto redPixels = [&] {
        const QImage image = field.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > c.green() + 30 && c.red() > c.blue() + 30 ? 1 : 0;
            }
        }
        return red;
    };
    for (const QColor base : {QColor(Qt::white), QColor(30, 30, 30)}) {
        QPalette palette = field.palette();
        palette.setColor(QPalette::Base, base);
        field.setPalette(palette);
        field.setText("zebra");
        EXPECT_EQ(redPixels(), 0);
        field.setNotFound(true);
        EXPECT_GT(redPixels(), field.width() * field.height() / 2);
        field.setText("");
        EXPECT_FALSE(field.notFound());
    }

    field.setSendsWholeSearchString(true);
    QTest::keyClicks(&field, "zebra");
    field.setNotFound(true);
    QTest::keyClicks(&field, "s");
    EXPECT_FALSE(field.notFound()) << "an edit changes the text that was not found";
}

TEST_F(SearchFieldTest, TextSetByCodeSendsNothing) {
    QSignalSpy actions(&field, &SearchField::Action);
    field.setText(QStringLiteral("PowerBook"));
    field.setText(QString());
    field.clear();
    EXPECT_EQ(actions.count(), 0);
    EXPECT_TRUE(field.recentSearches().isEmpty());
}

TEST_F(SearchFieldTest, MenuShowsItsRecentsPartOnlyWhileThereAreRecents) {
    EXPECT_EQ(menuTexts(field), QStringList{"No Recent Searches"});

    search(QStringLiteral("iBook"));
    EXPECT_EQ(menuTexts(field),
              (QStringList{"Recent Searches", "iBook", "-", "Clear Recent Searches"}));
    EXPECT_FALSE(menuItem(field, QStringLiteral("Recent Searches"))->isEnabled());

    menuItem(field, QStringLiteral("Clear Recent Searches"))->trigger();
    EXPECT_TRUE(field.recentSearches().isEmpty());
    EXPECT_EQ(menuTexts(field), QStringList{"No Recent Searches"});
}

TEST_F(SearchFieldTest, RecentsKeepTheNewestFirstUpToTheMaximum) {
    for (int n = 1; n <= 11; ++n) {
        search(QStringLiteral("term %1").arg(n));
    }
    const QStringList recents = field.recentSearches();
    ASSERT_EQ(recents.size(), 10);
    EXPECT_EQ(recents.first(), QStringLiteral("term 11"));
    EXPECT_EQ(recents.last(), QStringLiteral("term 2"));

    search(QStringLiteral("term 5"));
    EXPECT_EQ(field.recentSearches().size(), 10);
    EXPECT_EQ(field.recentSearches().first(), QStringLiteral("term 5"));
    EXPECT_EQ(field.recentSearches().count(QStringLiteral("term 5")), 1);

    field.setMaximumRecents(3);
    EXPECT_EQ(field.recentSearches(), (QStringList{"term 5", "term 11", "term 10"}));
    field.setRecentSearches({"a", "b", "c", "d"});
    EXPECT_EQ(field.recentSearches(), (QStringList{"a", "b", "c"}));
}

TEST_F(SearchFieldTest, ChoosingARecentSearchPutsItIntoTheFieldAndSends) {
    field.setRecentSearches({"Power Mac", "iMac"});
    QSignalSpy actions(&field, &SearchField::Action);

    menuItem(field, QStringLiteral("iMac"))->trigger();

    EXPECT_EQ(field.text(), QStringLiteral("iMac"));
    EXPECT_EQ(actions.count(), 1);
    EXPECT_EQ(field.recentSearches(), (QStringList{"iMac", "Power Mac"}));
}

TEST_F(SearchFieldTest, ReturnOnAnEmptyFieldAddsNoRecent) {
    QSignalSpy actions(&field, &SearchField::Action);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(actions.count(), 1);
    EXPECT_TRUE(field.recentSearches().isEmpty());
}

TEST_F(SearchFieldTest, TellsOfEveryChangeThePersonMakesToTheRecents) {
    QSignalSpy changes(&field, &SearchField::RecentsChanged);
    field.setRecentSearches({"iMac"});
    EXPECT_EQ(changes.count(), 0);

    search(QStringLiteral("Cube"));
    EXPECT_EQ(changes.count(), 1);
    search(QStringLiteral("Cube"));  // already the newest: nothing changes
    EXPECT_EQ(changes.count(), 1);
    menuItem(field, QStringLiteral("iMac"))->trigger();
    EXPECT_EQ(changes.count(), 2);
    menuItem(field, QStringLiteral("Clear Recent Searches"))->trigger();
    EXPECT_EQ(changes.count(), 3);
}

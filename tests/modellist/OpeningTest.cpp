// Opening listed models by double-click and by Return, Enter and Space.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QtTest/QTest>
#include <tuple>
#include <vector>

#include "ModelListFixture.h"
#include "mainwindow/ModelListSeams.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/plistDict.h"

namespace {

using Opened = std::tuple<QString, QString, qint64>;

class OpeningTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        seams::registry().OpenInfoWindow = [this](const QString& title, const QString& category,
                                                  qint64 index) {
            infoWindows.emplace_back(title, category, index);
        };
        mainwindow::modelListSeams().OpenMyModelWindow = [this](const QString& modelUUID,
                                                                qint64 entryIndex) {
            editors.emplace_back(modelUUID, entryIndex);
        };
        for (const char* name : {"iMac A", "iMac B", "iMac C"}) {
            catalog.addModel("iMacs", {{"ModelName", name}});
        }
        catalog.addModel("eMacs", {{"ModelName", "Shared name"}});
        catalog.addModel("iMacs", {{"ModelName", "Shared name"}});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override {
        mainwindow::modelListSeams().OpenMyModelWindow = nullptr;
        ModelListFixture::TearDown();
    }

    void listCatalogRows() {
        setLastList("Categories");
        window->VXAddModels("iMacs");
    }

    void listMyModelsRows() {
        setLastList("My Models");
        list().PrepareMyModels(true);
        list().addRow(QStringList{"Office iMac", "C02XK1", "iMac B", "uuid-b", "entry-1", "7"});
        list().addRow(QStringList{"Spare", "C02XK2", "Shared name", "uuid-s", "entry-2", "3"});
        list().addRow(QStringList{"Odd", "", "No such model", "uuid-x", "entry-3", "4"});
    }

    void doubleClick(int row, Qt::KeyboardModifiers modifiers = {}) {
        const QRect rect = list().visualItemRect(list().rowItem(row));
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    bool press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        return window->mlist_KeyDown(event);
    }

    test::MemoryCatalog catalog;
    std::vector<Opened> infoWindows;
    std::vector<std::pair<QString, qint64>> editors;
};

TEST_F(OpeningTest, DoubleClickOpensTheCatalogModelOfTheRow) {
    listCatalogRows();
    doubleClick(1);
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("iMac B", "iMacs", 1));
}

TEST_F(OpeningTest, OptionDoubleClickOnACatalogRowOpensTheModelToo) {
    listCatalogRows();
    doubleClick(2, Qt::AltModifier);
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("iMac C", "iMacs", 2));
}

TEST_F(OpeningTest, MissingLastListIsReadAsCategoriesAndStored) {
    window->VXAddModels("iMacs");
    doubleClick(0);
    EXPECT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(prefs()->child("WindowLocations")->child("MainWindow")->GetString("LastList", "x"),
              "Categories");
}

TEST_F(OpeningTest, OpeningKeysOpenOnlyTheTopmostSelectedRow) {
    listCatalogRows();
    for (int row : {2, 0, 1}) {
        list().setRowSelected(row, true);
    }
    EXPECT_TRUE(press(Qt::Key_Return, "\r"));
    EXPECT_TRUE(press(Qt::Key_Enter, QString(QChar(3))));
    EXPECT_TRUE(press(Qt::Key_Space, " "));
    EXPECT_EQ(infoWindows, std::vector<Opened>(3, Opened("iMac A", "iMacs", 0)));
}

TEST_F(OpeningTest, ReturnTypedIntoTheListOpensTheRow) {
    listCatalogRows();
    list().setSelectedRow(2);
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("iMac C", "iMacs", 2));
}

TEST_F(OpeningTest, OtherKeysGoToTheList) {
    listCatalogRows();
    list().setSelectedRow(0);
    EXPECT_FALSE(press(Qt::Key_Down));
    EXPECT_FALSE(press(Qt::Key_A, "a"));
    EXPECT_TRUE(infoWindows.empty());
}

TEST_F(OpeningTest, NothingSelectedOpensNothing) {
    listCatalogRows();
    list().setSelectedRow(-1);
    EXPECT_TRUE(press(Qt::Key_Return, "\r"));
    window->mlist_DoubleClick();
    EXPECT_TRUE(infoWindows.empty());
}

TEST_F(OpeningTest, RowWhoseModelIsGoneOpensNothing) {
    setLastList("Categories");
    list().addRow(QStringList{"Gone", "", "iMacs", "9", "", "0"});
    list().addRow(QStringList{"Nowhere", "", "NoSuchCategory", "0", "", "0"});
    list().addRow(QStringList{"Negative", "", "iMacs", "-1", "", "0"});
    list().addRow(QStringList{"Truncated", "", "iMacs", "1.9", "", "0"});
    for (int row = 0; row < list().rowCount(); ++row) {
        list().setSelectedRow(row);
        window->mlist_DoubleClick();
    }
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("Truncated", "iMacs", 1));
}

TEST_F(OpeningTest, MyModelsRowOpensItsEditor) {
    listMyModelsRows();
    doubleClick(0);
    list().setSelectedRow(1);
    EXPECT_TRUE(press(Qt::Key_Return, "\r", Qt::AltModifier));
    EXPECT_EQ(editors, (std::vector<std::pair<QString, qint64>>{{"uuid-b", 7}, {"uuid-s", 3}}));
    EXPECT_TRUE(infoWindows.empty());
}

TEST_F(OpeningTest, OptionDoubleClickOnAMyModelsRowOpensItsCatalogModelByName) {
    listMyModelsRows();
    doubleClick(1, Qt::AltModifier);
    doubleClick(0, Qt::AltModifier);
    doubleClick(2, Qt::AltModifier);
    EXPECT_EQ(infoWindows,
              (std::vector<Opened>{{"Shared name", "eMacs", 0}, {"iMac B", "iMacs", 1}}));
    EXPECT_TRUE(editors.empty());
}

TEST_F(OpeningTest, OtherLastListOpensNothingButTakesTheKeys) {
    listCatalogRows();
    list().setSelectedRow(0);
    setLastList("Elsewhere");
    EXPECT_TRUE(press(Qt::Key_Space, " "));
    window->mlist_DoubleClick();
    EXPECT_TRUE(infoWindows.empty());
    EXPECT_TRUE(editors.empty());
}

}  // namespace

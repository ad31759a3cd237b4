// Opening listed models by double-click and by Return, Enter and Space.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QtTest/QTest>
#include <tuple>
#include <vector>

#include "ModelListFixture.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

// The category and index of a catalog model that was opened.
using Opened = std::pair<QString, qint64>;

class OpeningTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        // The page builder and the windows record what opening asks of them.
        seams::Registry& registry = seams::registry();
        registry.ModelWindow = []() -> kit::Window* { return nullptr; };
        registry.IWBuildModel = [this](const QString& category, qint64 index, const QString&) {
            infoWindows.emplace_back(category, index);
        };
        registry.MyModelWindow = [this](qint64 entryIndex, const QString& entryUUID) {
            editors.emplace_back(entryUUID, entryIndex);
        };
        VXUserData::MyModels =
            std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/models.db");
        VXUserData::MyModels->root()->AddArray("MyModels");
        plistDict* entries = VXUserData::MyModels->root()->child("MyModels");
        for (int i = 0; i < 8; ++i) {
            entries->AppendDict();
            entries->index(i)->SetString("Description", QStringLiteral("Entry %1").arg(i));
        }
        // The rows' index cells are stale: the entries stand elsewhere now.
        entries->index(6)->SetString("UUID", "ENTRY-1");
        entries->index(2)->SetString("UUID", "entry-2");
        for (const char* name : {"iMac A", "iMac B", "iMac C"}) {
            catalog.addModel("iMacs", {{"ModelName", name}, {"UUID", QString("uuid-") + name[5]}});
        }
        catalog.addModel("eMacs", {{"ModelName", "Shared name"}, {"UUID", "uuid-e"}});
        catalog.addModel("iMacs", {{"ModelName", "Shared name"}, {"UUID", "uuid-s"}});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The opening loads the remembered list; the tests list rows of their own.
        ASSERT_TRUE(test::waitUntil([this] {
            return window->clist->selectedRow() != -1 && !window->UpdateCategories->isActive() &&
                   window->itemwheel->isHidden();
        }));
        list().removeAllRows();
    }

    void TearDown() override {
        seams::Registry& registry = seams::registry();
        registry.IWBuildModel = nullptr;
        registry.ModelWindow = nullptr;
        registry.MyModelWindow = nullptr;
        VXUserData::MyModels.reset();
        ModelListFixture::TearDown();
    }

    void listCatalogRows() {
        setLastList("Categories");
        window->VXAddModels("iMacs");
    }

    void listMyModelsRows() {
        setLastList("My Models");
        list().PrepareMyModels(true);
        list().addRow(QStringList{"Office iMac", "C02XK1", "iMac B", "uuid-B", "entry-1", "7"});
        list().addRow(QStringList{"Spare", "C02XK2", "Shared name", "uuid-s", "entry-2", "3"});
        list().addRow(QStringList{"Odd", "", "No such model", "uuid-x", "entry-3", "4"});
        list().addRow(QStringList{"Any", "", "Shared name", "9D04FDF5-2476-46DD-9F3A-240784EF482A",
                                  "entry-2", "2"});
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
    std::vector<std::pair<QString, qint64>> editors;  // (entry UUID, entry index) opened
};

TEST_F(OpeningTest, DoubleClickOpensTheCatalogModelOfTheRow) {
    listCatalogRows();
    doubleClick(1);
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("iMacs", 1));
}

TEST_F(OpeningTest, OptionDoubleClickOnACatalogRowOpensTheModelToo) {
    listCatalogRows();
    doubleClick(2, Qt::AltModifier);
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("iMacs", 2));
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
    EXPECT_EQ(infoWindows, std::vector<Opened>(3, Opened("iMacs", 0)));
}

TEST_F(OpeningTest, ReturnTypedIntoTheListOpensTheRow) {
    listCatalogRows();
    list().setSelectedRow(2);
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    ASSERT_EQ(infoWindows.size(), 1u);
    EXPECT_EQ(infoWindows[0], Opened("iMacs", 2));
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
    EXPECT_EQ(infoWindows[0], Opened("iMacs", 1));
}

// Double-click and Return reach App.OpenMyModelWindow with the entry the row's UUID names
// now; a row whose entry is gone opens nothing.
TEST_F(OpeningTest, MyModelsRowOpensTheEditorOfItsEntryFoundByUUID) {
    listMyModelsRows();
    doubleClick(0);
    list().setSelectedRow(1);
    EXPECT_TRUE(press(Qt::Key_Return, "\r", Qt::AltModifier));
    list().setSelectedRow(0);
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    doubleClick(2);
    EXPECT_EQ(editors, (std::vector<std::pair<QString, qint64>>{
                           {"entry-1", 6}, {"entry-2", 2}, {"entry-1", 6}}));
    EXPECT_TRUE(infoWindows.empty());
}

// Names need not be unique: the catalog model is the one of the entry's model UUID. The
// placeholder model opens nothing.
TEST_F(OpeningTest, OptionDoubleClickOnAMyModelsRowOpensItsCatalogModelByUUID) {
    listMyModelsRows();
    for (int row : {1, 0, 2, 3}) {
        doubleClick(row, Qt::AltModifier);
    }
    EXPECT_EQ(infoWindows, (std::vector<Opened>{{"iMacs", 3}, {"iMacs", 1}}));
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

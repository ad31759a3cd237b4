// A serial number typed into the search field lists the shipped catalog's model whose
// configuration codes hold the serial's ending.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ModelListFixture.h"
#include "mainwindow/ModelListFilling.h"
#include "mainwindow/SidebarSeams.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"

namespace {

class SerialSearchTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        mainwindow::ConnectModelListFilling();
        setLastList("Categories");
        loadAllModels();
        window->MainToolbar->SearchFieldEnabled(true);
    }

    void TearDown() override {
        mainwindow::setModelListFilling(nullptr);
        ModelListFixture::TearDown();
    }

    void loadAllModels() {
        for (int row = 0; row < window->clist->rowCount(); ++row) {
            if (window->clist->cell(row, 0) == "All Models") {
                window->clist->setSelectedRow(row);
            }
        }
        ASSERT_TRUE(test::waitUntil([&] {
            return window->itemwheel->isHidden() && !window->UpdateCategories->isActive() &&
                   list().rowCount() > 0;
        }));
    }

    QStringList typed(const QString& serial) {
        window->MainToolbar->SearchField->clear();
        QTest::keyClicks(window->MainToolbar->SearchField, serial);
        return column(0);
    }

    test::FixtureCatalog catalog{test::TestEnvironment::buildResources()};
};

TEST_F(SerialSearchTest, ElevenAndTwelveCharacterSerialsListTheirModel) {
    const struct {
        const char* serial;
        const char* model;
    } cases[] = {
        {"W89501235PE", "iMac (27-inch, Late 2009)"},
        {"w89501235pe", "iMac (27-inch, Late 2009)"},
        {"C02J81FZDKQ2", "MacBook Pro (Retina, 15-inch, Mid 2012)"},
    };
    for (const auto& [serial, model] : cases) {
        EXPECT_EQ(typed(serial), QStringList{model}) << serial;
    }
}

TEST_F(SerialSearchTest, ASerialOfAnotherLengthOrUnknownEndingListsNothing) {
    for (const char* serial : {"W8950125PE", "C02J81FZDKQ2X", "C02J81FZZZZ9"}) {
        EXPECT_TRUE(typed(serial).isEmpty()) << serial;
    }
}

}  // namespace

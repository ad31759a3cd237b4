// The sidebar's list loads through the model list's filling: rows, date order, snapshot.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ModelListFixture.h"
#include "mainwindow/ModelListFilling.h"
#include "mainwindow/SidebarSeams.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"

namespace {

class ListLoadTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        mainwindow::ConnectModelListFilling();
        setLastList("Categories");
    }

    void TearDown() override {
        mainwindow::setModelListFilling(nullptr);
        ModelListFixture::TearDown();
    }

    // Selects the category-list row of that text and waits for its load to end.
    void load(const QString& text) {
        int row = -1;
        for (int i = 0; i < window->clist->rowCount(); ++i) {
            if (window->clist->cell(i, 0) == text) {
                row = i;
            }
        }
        ASSERT_NE(row, -1) << text.toStdString();
        list().removeAllRows();
        window->clist->setSelectedRow(row);
        ASSERT_TRUE(test::waitUntil([&] {
            return window->itemwheel->isHidden() && !window->UpdateCategories->isActive() &&
                   list().rowCount() > 0;
        }));
    }

    test::FixtureCatalog catalog;
};

TEST_F(ListLoadTest, AllModelsAreListedByDateWithTheirSnapshot) {
    load("All Models");
    const QStringList dates = column(5);
    ASSERT_GT(dates.size(), 3);
    for (int i = 1; i < dates.size(); ++i) {
        EXPECT_LE(dates[i - 1].toLongLong(), dates[i].toLongLong());
    }
    EXPECT_EQ(window->SearchCache->rowCount(), list().rowCount());
    EXPECT_EQ(window->categorytext->text(), "All Models");
}

TEST_F(ListLoadTest, TypingFiltersAndEscapeBringsTheWholeListBack) {
    load("All Models");
    const int all = list().rowCount();
    window->MainToolbar->SearchFieldEnabled(true);
    QTest::keyClicks(window->MainToolbar->SearchField, "imac");
    EXPECT_EQ(window->categorytext->text(), "Searching \"All Models\"");
    EXPECT_GT(list().rowCount(), 0);
    EXPECT_LT(list().rowCount(), all);
    for (const QString& name : column(0)) {
        EXPECT_TRUE(name.contains("iMac")) << name.toStdString();
    }
    window->PushButton1_Action();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == all; }));
    EXPECT_EQ(window->categorytext->text(), "All Models");
    EXPECT_TRUE(window->MainToolbar->SearchField->text().isEmpty());
}

// An 11-character serial number ends in a three-character model code, a 12-character one
// in a four-character code; either finds its model though the number itself is nowhere.
TEST_F(ListLoadTest, ASerialNumberListsItsModel) {
    load("All Models");
    window->MainToolbar->SearchFieldEnabled(true);
    for (const char* serial : {"C02GX0AB1GJ", "C02GX0ABMD6M"}) {
        window->MainToolbar->SearchField->clear();
        QTest::keyClicks(window->MainToolbar->SearchField, serial);
        EXPECT_EQ(column(0), QStringList({"MacBook Pro (Fixture, 14-inch, 2021)"})) << serial;
    }
}

}  // namespace

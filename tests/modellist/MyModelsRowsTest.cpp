// My Models rows: the cells and icon of each entry's row, the kept column sort, and the
// entry selected again after a reload.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QRegularExpression>

#include "MyModelsFixture.h"
#include "shell/InfoWindowAppearance.h"

namespace {

class MyModelsRowsTest : public test::MyModelsFixture {
  protected:
    // The row that shows the entry of that index (cell 5).
    int rowOfEntry(qint64 index) const {
        for (int row = 0; row < list().rowCount(); ++row) {
            if (list().cell(row, 5) == QString::number(index)) {
                return row;
            }
        }
        return -1;
    }

    QPixmap icon(int row) const { return list().cellTag(row, 0).value<QPixmap>(); }
};

TEST_F(MyModelsRowsTest, EachEntryGivesItsCellsAndIcon) {
    indexModel("M-IMAC", "iMac G3", "iMacs");
    catalog.indexEntry("M-IMAC")->SetString("AppleFileIcon", "imac-g3-bondi.png");
    addEntry({{"Description", "Blue iMac"},
              {"SerialNumber", "SN-B"},
              {"UUID", "0123456789abcdef0123456789abcdef"},
              {"ModelUUID", "M-IMAC"}});
    addEntry({{"Description", "Spare"}, {"SerialNumber", "SN-A"}, {"ModelUUID", "M-IMAC"}});
    addEntry({{"UUID", "E-3"}, {"ModelUUID", "not-in-the-index"}});
    addEntry({{"Description", "Sold"}, {"UUID", "E-4"}, {"IsArchived", true}});

    load("My Models");

    ASSERT_EQ(list().rowCount(), 3);
    EXPECT_EQ(cells(rowOfEntry(0)), (QStringList{"Blue iMac", "SN-B", "iMac G3", "M-IMAC",
                                                 "0123456789abcdef0123456789abcdef", "0"}));
    EXPECT_EQ(cells(rowOfEntry(2)),
              (QStringList{"", "", "Unknown", "not-in-the-index", "E-3", "2"}));
    EXPECT_TRUE(entry(2)->Exists("Description"));
    EXPECT_TRUE(entry(2)->Exists("SerialNumber"));
    EXPECT_EQ(entry(2)->GetString("Description"), "");

    const QString made = cells(rowOfEntry(1))[4];
    EXPECT_TRUE(QRegularExpression("^[0-9A-Fa-f]{32}$").match(made).hasMatch())
        << made.toStdString();
    EXPECT_EQ(entry(1)->GetString("UUID"), made);
    load("My Models");
    EXPECT_EQ(cells(rowOfEntry(1))[4], made);

    const std::optional<QPixmap> imac = InfoWindowMethods::ModelIconCache.find("imac-g3-bondi.png");
    ASSERT_TRUE(imac.has_value());
    EXPECT_EQ(icon(rowOfEntry(0)).cacheKey(), imac->cacheKey());
    EXPECT_EQ(icon(rowOfEntry(1)).cacheKey(), imac->cacheKey());
    const std::optional<QPixmap> unknown = InfoWindowMethods::ModelIconCache.find("new_device.png");
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(icon(rowOfEntry(2)).cacheKey(), unknown->cacheKey());
}

TEST_F(MyModelsRowsTest, RowsEndInTheKeptColumnOrder) {
    addEntry({{"Description", "Bravo"}, {"SerialNumber", "S-2"}});
    addEntry({{"Description", "Charlie"}, {"SerialNumber", "S-1"}});
    addEntry({{"Description", "alpha"}, {"SerialNumber", "S-3"}});

    load("My Models");
    EXPECT_EQ(column(0), (QStringList{"alpha", "Bravo", "Charlie"}));

    prefs()->SetInteger("MainWindowSortedColumn", 1);
    load("My Models");
    EXPECT_EQ(column(1), (QStringList{"S-1", "S-2", "S-3"}));

    prefs()->SetInteger("MainWindowColumnSortDirection", -1);
    load("My Models");
    EXPECT_EQ(column(1), (QStringList{"S-3", "S-2", "S-1"}));
}

TEST_F(MyModelsRowsTest, TheSelectedEntryIsSelectedAgainWhereverItMoved) {
    addEntry({{"Description", "Bravo"}, {"UUID", "E-B"}});
    addEntry({{"Description", "Charlie"}, {"UUID", "E-C"}});
    load("My Models");
    list().setSelectedRow(1);
    ASSERT_EQ(list().cell(1, 4), "E-C");

    addEntry({{"Description", "Alpha"}, {"UUID", "E-A"}});
    load("My Models");
    EXPECT_EQ(list().selectedRow(), 2);
    EXPECT_EQ(list().cell(list().selectedRow(), 4), "E-C");

    entries()->Remove(1);
    load("My Models");
    EXPECT_EQ(list().rowCount(), 2);
    EXPECT_EQ(list().selectedRow(), -1);
}

TEST_F(MyModelsRowsTest, ACatalogSelectionOrNoStagedRowsSelectNothing) {
    addEntry({{"Description", "Bravo"}, {"UUID", "E-B"}});
    load("My Models");
    list().setSelectedRow(0);

    load("Archive");
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_EQ(list().selectedRow(), -1);

    list().PrepareMyModels(false);
    list().addRow(QStringList{"iMac", "", "iMacs", "0", "E-B", "1998"});
    list().setSelectedRow(0);
    load("My Models");
    EXPECT_EQ(list().selectedRow(), -1);
}

}  // namespace

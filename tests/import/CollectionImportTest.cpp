#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>

#include "import/CollectionImport.h"
#include "mymodels/MyModelEntry.h"
#include "platform/Clock.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"
#include "support/TestEnvironment.h"

namespace {

using importing::ImportedEntries;
namespace Key = MyModelEntry;

class CollectionImportTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::Clock::setSourceForTesting(
            [] { return QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)); });
        exported = test::emptyDocument("export.xml");
        exported->root()->AddArray("MyModels");
        collection = test::emptyDocument("models.db");
        collection->root()->AddArray("MyModels");
    }
    void TearDown() override { platform::Clock::resetForTesting(); }

    static void addEntry(plist* document, const QString& serial) {
        plistDict* entries = document->root()->child("MyModels");
        entries->AppendDict();
        entries->index(entries->count() - 1)->SetString("SerialNumber", serial);
    }

    QStringList importedSerials(bool importDuplicates) {
        const auto entries =
            importing::VellotrixImport(exported->root(), collection->root(), importDuplicates);
        QStringList serials;
        for (const auto& entry : entries.value()) {
            serials << entry.text(Key::SerialNumber);
        }
        return serials;
    }

    std::unique_ptr<plist> exported;
    std::unique_ptr<plist> collection;
};

TEST(ConfirmationText, CountsEntriesInPlainDigits) {
    EXPECT_EQ(importing::ConfirmationText(0), "Do you want to import 0 entry to My Models?");
    EXPECT_EQ(importing::ConfirmationText(1), "Do you want to import 1 entry to My Models?");
    EXPECT_EQ(importing::ConfirmationText(2), "Do you want to import 2 entries to My Models?");
    EXPECT_EQ(importing::ConfirmationText(1234),
              "Do you want to import 1234 entries to My Models?");
}

TEST_F(CollectionImportTest, OwnExportGivesExactlyTheThirtyKeysInOrder) {
    const plist file(test::fixturePath("import/own-export.xml"));
    const auto entries = importing::VellotrixImport(file.root(), collection->root(), true);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    const auto& full = entries->at(0);
    EXPECT_EQ(full.keys(), QStringList({"Description",
                                        "SerialNumber",
                                        "PurchaseDate",
                                        "CoverageEndDate",
                                        "Comments",
                                        "IPv4Address",
                                        "IPv6Address",
                                        "DNSName",
                                        "EthernetID",
                                        "EthernetID2",
                                        "AirPortID",
                                        "AirPortID2",
                                        "BluetoothAddress",
                                        "IMEI",
                                        "InventoryLabel",
                                        "UUID",
                                        "ModelUUID",
                                        "UserUUID",
                                        "InitialPrice",
                                        "ContactClassic",
                                        "ModelColor",
                                        "DeviceCondition",
                                        "StorageCapacity",
                                        "MemoryCapacity",
                                        "PurchaseSource",
                                        "ModelNumber",
                                        "IsArchived",
                                        "HasOriginalPackaging",
                                        "CoverageIsRecurring",
                                        "LastUpdated"}));
    EXPECT_EQ(full.text(Key::Comments), "Desk by the window");
    EXPECT_EQ(full.text(Key::IMEI), "0012345678901");
    EXPECT_EQ(full.text(Key::InitialPrice), "00999");
    EXPECT_EQ(full.text(Key::UserUUID), "USER-1");
    EXPECT_EQ(full.text(Key::ModelUUID), "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(full.text(Key::IsArchived), "true");             // boolean TRUE
    EXPECT_EQ(full.text(Key::HasOriginalPackaging), "false");  // string "true"
    EXPECT_EQ(full.text(Key::CoverageIsRecurring), "false");
    EXPECT_EQ(full.text(Key::LastUpdated), "2026-02-03 04:05:06");
    EXPECT_NE(full.text(Key::UUID), "OLDUUID0000000000000000000000000");
    EXPECT_EQ(full.text(Key::UUID).size(), 32);
    EXPECT_FALSE(full.has(Key::WatchSize));
    EXPECT_FALSE(full.has(Key::CurrentPrice));

    const auto& empty = entries->at(1);
    EXPECT_EQ(empty.keys().size(), 30);
    EXPECT_EQ(empty.text(Key::ModelColor), "");
    EXPECT_EQ(empty.text(Key::IsArchived), "false");
    EXPECT_NE(empty.text(Key::UUID), full.text(Key::UUID));
}

TEST_F(CollectionImportTest, TheExportIsOnlyRead) {
    const plist file(test::fixturePath("import/own-export.xml"));
    const QByteArray before = file.toBytes();
    ASSERT_TRUE(importing::VellotrixImport(file.root(), collection->root(), false));
    EXPECT_EQ(file.toBytes(), before);
}

TEST_F(CollectionImportTest, DuplicateSerialsAreWholeSerialsIgnoringCaseAndBlanks) {
    addEntry(collection.get(), "C02XK1ABJ1G5");
    addEntry(collection.get(), "");
    collection->root()->child("MyModels")->AppendDict();  // an entry without a serial
    const QByteArray collectionBefore = collection->toBytes();
    for (const char* serial :
         {"c02xk1abj1g5", " C02XK1ABJ1G5 ", "K1AB", "C02XK1ABJ1G5X", "", "", "W8812", "w8812 "}) {
        addEntry(exported.get(), serial);
    }
    EXPECT_EQ(importedSerials(false), QStringList({"K1AB", "C02XK1ABJ1G5X", "", "", "W8812"}));
    EXPECT_EQ(importedSerials(true).size(), 8);
    EXPECT_EQ(collection->toBytes(), collectionBefore);
}

TEST_F(CollectionImportTest, NoEntriesOrNoArrayAddNothing) {
    const auto none = importing::VellotrixImport(exported->root(), collection->root(), false);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    exported->root()->Remove("MyModels");
    EXPECT_EQ(importing::ExportedEntryCount(exported->root()), 0);
    EXPECT_TRUE(importing::VellotrixImport(exported->root(), collection->root(), false)->empty());
}

TEST_F(CollectionImportTest, AnElementThatIsNotADictionaryRefusesTheWholeFile) {
    addEntry(exported.get(), "A1");
    exported->root()->child("MyModels")->AppendString("not an entry");
    EXPECT_FALSE(importing::VellotrixImport(exported->root(), collection->root(), true));

    exported->root()->Remove("MyModels");
    exported->root()->SetString("MyModels", "text");
    EXPECT_FALSE(importing::VellotrixImport(exported->root(), collection->root(), true));
}

}  // namespace

#include <gtest/gtest.h>

#include <QDateTime>

#include "import/RemoteDesktopList.h"
#include "import/RemoteDesktopReport.h"
#include "import/SerialNumberMatch.h"
#include "mymodels/MyModelEntry.h"
#include "platform/Clock.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"
#include "support/MemoryCatalog.h"

namespace {

namespace Key = MyModelEntry;
constexpr const char* NoModel = "9D04FDF5-2476-46DD-9F3A-240784EF482A";

class RemoteDesktopTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::Clock::setSourceForTesting(
            [] { return QDateTime(QDate(2026, 2, 3), QTime(14, 5, 6)); });
        catalog.addModel("iMacs", {{"UUID", "IMAC"}});
        catalog.indexEntry("IMAC")->SetString("ModelCode", "Q6U");
        list = test::emptyDocument("list.plist");
        list->root()->AddArray("items");
    }
    void TearDown() override { platform::Clock::resetForTesting(); }

    plistDict* addComputer(const QString& name, const QString& serial) {
        plistDict* items = list->root()->child("items");
        items->AppendDict();
        plistDict* computer = items->index(items->count() - 1);
        computer->SetString("name", name);
        computer->SetString("machineSerialNumber", serial);
        return computer;
    }

    importing::SerialNumberMatcher matcher() const {
        return importing::SerialNumberMatcher(catalog.database(), catalog.search());
    }

    std::optional<importing::ImportedEntries> importReport(const QByteArray& text) const {
        return importing::ImportFromRemoteDesktopReport(importing::ReadRemoteDesktopReport(text),
                                                        matcher());
    }

    test::MemoryCatalog catalog;
    std::unique_ptr<plist> list;
};

TEST_F(RemoteDesktopTest, ListGivesOneEntryPerComputerInOrder) {
    plistDict* lab = addComputer("Lab 1", "W8812345Q6U");
    lab->child("primaryIdentfier")->child("description")->SetString("address", "10.0.0.9");
    lab->child("primaryIdentfier")->child("description")->SetString("dns", "lab1.local");
    lab->SetString("hardwareAddress", "00:11:22:33:44:55");
    lab->SetString("cpuTypeDisplayString", "Intel Core i5");
    lab->SetInteger("physicalRAM", 16777216);
    lab->SetString("OSVersion", "10.14.6");
    lab->SetString("bootVolume", "Macintosh HD");
    addComputer("Lab 2", "W8812345Q6U");
    list->root()->SetString("listName", "Lab");
    const QByteArray before = list->toBytes();

    const auto entries = importing::ImportFromRemoteDesktopList(list->root(), matcher());
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    const auto& first = entries->at(0);
    EXPECT_EQ(first.keys(),
              QStringList({"Description", "SerialNumber", "PurchaseDate", "CoverageEndDate",
                           "IPv4Address", "DNSName", "EthernetID", "EthernetID2", "AirPortID",
                           "AirPortID2", "BluetoothAddress", "IMEI", "InventoryLabel", "UUID",
                           "ModelUUID", "UserUUID", "IsArchived", "LastUpdated", "Comments"}));
    EXPECT_EQ(first.text(Key::Description), "Lab 1");
    EXPECT_EQ(first.text(Key::IPv4Address), "10.0.0.9");
    EXPECT_EQ(first.text(Key::DNSName), "lab1.local");
    EXPECT_EQ(first.text(Key::ModelUUID), "IMAC");
    EXPECT_EQ(first.text(Key::IsArchived), "false");
    EXPECT_EQ(first.text(Key::LastUpdated), "2026-02-03 14:05:06");
    EXPECT_EQ(first.text(Key::Comments),
              "Processor: Intel Core i5\nMemory: 16 GB\nOS Version: 10.14.6\n"
              "Startup Disk: Macintosh HD\nRemote Desktop List: Lab");
    const auto& second = entries->at(1);
    EXPECT_EQ(second.text(Key::IPv4Address), "");  // no primaryIdentfier
    EXPECT_NE(second.text(Key::UUID), first.text(Key::UUID));
    EXPECT_EQ(list->toBytes(), before);
}

TEST_F(RemoteDesktopTest, ListMemoryLineAndFourLineComments) {
    plistDict* computer = addComputer("Lab", "");
    const struct {
        QString physicalRAM;
        QString line;
    } cases[] = {{"16777216", "Memory: 16 GB"},
                 {"1572864", "Memory: 1 GB"},
                 {"1048575", "Memory: 0 GB"},
                 {"2097152.9", "Memory: 2 GB"},
                 {"", "Memory: 0 GB"}};
    for (const auto& c : cases) {
        computer->SetString("physicalRAM", c.physicalRAM);
        EXPECT_EQ(importing::RemoteDesktopComments(computer, "").split('\n').value(1), c.line);
    }
    EXPECT_TRUE(importing::RemoteDesktopComments(computer, "").endsWith("Startup Disk: "));
}

TEST_F(RemoteDesktopTest, ListWithoutItemsAddsNothingButABadListIsRefused) {
    list->root()->Remove("items");
    EXPECT_TRUE(importing::ImportFromRemoteDesktopList(list->root(), matcher())->empty());
    list->root()->AddChild("items");  // a dictionary
    EXPECT_FALSE(importing::ImportFromRemoteDesktopList(list->root(), matcher()));
    list->root()->Remove("items");
    list->root()->AddArray("items");
    addComputer("Lab", "A");
    list->root()->child("items")->AppendInteger(7);
    EXPECT_FALSE(importing::ImportFromRemoteDesktopList(list->root(), matcher()));
}

TEST_F(RemoteDesktopTest, ReportFindsColumnsByTitleInAnyOrder) {
    const QByteArray ordered =
        "Computer\tSerial Number\tPrimary IP Address\tPrimary Network Hardware Address\t"
        "Wi-Fi Hardware Address\tSystem Version\n"
        "Lab 1\tW8812345Q6U\t10.0.0.9\t00:11\t66:77\t10.14.6\n";
    const QByteArray shuffled =
        "Owner\tsystem version\tWi-Fi Hardware Address\tserial number\tComputer\t"
        "Primary Network Hardware Address\tPrimary IP Address\n"
        "Ann\t10.14.6\t66:77\tW8812345Q6U\tLab 1\t00:11\t10.0.0.9\n";
    for (const QByteArray& report : {ordered, shuffled}) {
        const auto entries = importReport(report);
        ASSERT_TRUE(entries.has_value());
        ASSERT_EQ(entries->size(), 1u);
        const auto& entry = entries->front();
        EXPECT_EQ(entry.keys(),
                  QStringList({"Description", "SerialNumber", "PurchaseDate", "CoverageEndDate",
                               "Comments", "IPv4Address", "DNSName", "EthernetID", "EthernetID2",
                               "AirPortID", "InventoryLabel", "UUID", "UserUUID", "IsArchived",
                               "LastUpdated", "ModelUUID"}));
        EXPECT_EQ(entry.text(Key::Description), "Lab 1");
        EXPECT_EQ(entry.text(Key::SerialNumber), "W8812345Q6U");
        EXPECT_EQ(entry.text(Key::IPv4Address), "10.0.0.9");
        EXPECT_EQ(entry.text(Key::EthernetID), "00:11");
        EXPECT_EQ(entry.text(Key::AirPortID), "66:77");
        EXPECT_EQ(entry.text(Key::Comments), "System Version: 10.14.6");
        EXPECT_EQ(entry.text(Key::ModelUUID), "IMAC");
    }
}

TEST_F(RemoteDesktopTest, ReportRowsLineEndsAndMacRomanText) {
    const QByteArray header =
        "Computer\tSerial Number\tPrimary IP Address\tPrimary Network Hardware Address\t"
        "Wi-Fi Hardware Address\tSystem Version";
    for (const QByteArray& end : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        const QByteArray report = header + end + "Caf\xC3\xA9\tX" + end + end + "Short" + end +
                                  "Long\t\t\t\t\t10.6\textra\tmore" + end;
        const auto entries = importReport(report);
        ASSERT_TRUE(entries.has_value());
        ASSERT_EQ(entries->size(), 3u) << end.toHex().constData();
        EXPECT_EQ(entries->at(0).text(Key::Description), QString::fromUtf8("Caf\u221A\u00A9"));
        EXPECT_EQ(entries->at(0).text(Key::ModelUUID), NoModel);
        EXPECT_EQ(entries->at(1).text(Key::Comments), "System Version: ");
        EXPECT_EQ(entries->at(1).text(Key::SerialNumber), "");
        EXPECT_EQ(entries->at(2).text(Key::Comments), "System Version: 10.6");
    }
}

TEST_F(RemoteDesktopTest, ReportWithoutAllSixTitlesIsRefused) {
    const QByteArray complete =
        "Computer\tSerial Number\tPrimary IP Address\tPrimary Network Hardware Address\t"
        "Wi-Fi Hardware Address\tSystem Version\nLab\tA\tB\tC\tD\tE\n";
    EXPECT_TRUE(importReport(complete));
    QByteArray trailingBlank = complete;
    trailingBlank.replace("Serial Number\t", "Serial Number \t");
    EXPECT_FALSE(importReport(trailingBlank));
    QByteArray missing = complete;
    missing.replace("System Version", "Version");
    EXPECT_FALSE(importReport(missing));
    EXPECT_FALSE(importReport(""));
    EXPECT_FALSE(importReport("\n\r\n"));
    EXPECT_TRUE(importReport(complete.left(complete.indexOf('\n')))->empty());
}

}  // namespace

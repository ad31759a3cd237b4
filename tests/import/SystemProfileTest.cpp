#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QStringList>

#include "import/SystemProfileEntry.h"
#include "import/SystemProfileStream.h"
#include "mymodels/MyModelEntry.h"
#include "platform/Clock.h"
#include "platform/PlistTool.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

namespace Key = MyModelEntry;

const QByteArray Header =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
const QByteArray Template =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>Kept</key>\n\t<string>yes</string>\n"
    "\t<key>SystemProfile</key>\n\t<array/>\n</dict>\n</plist>\n";

QByteArray section(const QByteArray& dataType, const QByteArray& items = "<array/>") {
    return "<dict><key>_dataType</key><string>" + dataType + "</string><key>_items</key>" + items +
           "</dict>";
}

QByteArray report(const QList<QByteArray>& sections, const QByteArray& header = Header) {
    return header + "<array>\n" + sections.join('\n') + "\n</array>\n</plist>\n";
}

QByteArray hardware(const QByteArray& serial, const QByteArray& model, const QByteArray& name) {
    return section("SPHardwareDataType", "<array><dict><key>serial_number</key><string>" + serial +
                                             "</string><key>machine_model</key><string>" + model +
                                             "</string><key>machine_name</key><string>" + name +
                                             "</string></dict></array>");
}

QByteArray software(const QByteArray& hostName, const QByteArray& version) {
    return section("SPSoftwareDataType", "<array><dict><key>local_host_name</key><string>" +
                                             hostName + "</string><key>os_version</key><string>" +
                                             version + "</string></dict></array>");
}

QByteArray networkItem(const QByteArray& hardwareName, const QByteArray& mac,
                       const QByteArray& address) {
    QByteArray item = "<dict><key>hardware</key><string>" + hardwareName +
                      "</string><key>Ethernet</key><dict><key>MAC Address</key><string>" + mac +
                      "</string></dict>";
    if (!address.isNull()) {
        item += "<key>ip_address</key><array><string>" + address + "</string></array>";
    }
    return item + "</dict>";
}

QByteArray network(const QList<QByteArray>& items) {
    return section("SPNetworkDataType", "<array>" + items.join("") + "</array>");
}

std::optional<importing::StreamedProfile> streamed(const QByteArray& input,
                                                   QByteArray* written = nullptr) {
    QBuffer intermediate;
    intermediate.open(QIODevice::WriteOnly);
    auto profile =
        importing::StreamSystemProfile(input, Template, intermediate, [] { return false; });
    if (written != nullptr) {
        *written = intermediate.data();
    }
    return profile;
}

// The data types under SystemProfile of the intermediate file; "refused" when there is none.
QStringList intakeDataTypes(const QByteArray& input) {
    QByteArray written;
    if (!streamed(input, &written)) {
        return {"refused"};
    }
    const auto document =
        plist::fromBytes(test::TestEnvironment::temporaryFolder() + "/sp.plist", written);
    EXPECT_EQ(document->root()->ReadText("Kept"), "yes");
    QStringList types;
    const plistDict* sections = document->root()->FindChild("SystemProfile");
    for (qint64 i = 0; sections != nullptr && i < sections->count(); ++i) {
        types << sections->index(i)->ReadText("_dataType");
    }
    return types;
}

class SystemProfileTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::Clock::setSourceForTesting(
            [] { return QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)); });
    }
    void TearDown() override { platform::Clock::resetForTesting(); }

    // The entry of a report through the intake, matched as the import window matches it,
    // with Macmini8,1 known to the catalog.
    static std::optional<importing::ImportedEntry> entryOf(const QList<QByteArray>& sections) {
        const auto profile = streamed(report(sections));
        if (!profile) {
            return std::nullopt;
        }
        importing::ImportedEntry entry = profile->entry;
        if (profile->modelIdentifier) {
            importing::MatchModel(entry, *profile->modelIdentifier, [](const QString& identifier) {
                return identifier == "Macmini8,1" ? QStringLiteral("MINI") : QString();
            });
        }
        return entry;
    }
};

TEST(SystemProfileStream, ReadsEveryFormOfReport) {
    const QList<QByteArray> sections = {hardware("S", "M", "N"), section("SPAudioDataType")};
    const QStringList both = {"SPHardwareDataType", "SPAudioDataType"};
    const QByteArray usual = report(sections);
    EXPECT_EQ(intakeDataTypes(usual), both);
    EXPECT_EQ(intakeDataTypes(report(sections, "<plist version=\"1.0\">")), both);
    EXPECT_EQ(intakeDataTypes(QByteArray(usual).replace('\n', "")), both);
    EXPECT_EQ(intakeDataTypes(usual + "\n\n"), both);
    EXPECT_EQ(intakeDataTypes(platform::PlistTool::toBinary(usual).value()), both);
    EXPECT_EQ(intakeDataTypes(report({})), QStringList());
    // Entities, character references, CDATA and comments are read as XML has them.
    EXPECT_EQ(intakeDataTypes(report(
                  {section("SP&lt;A&gt;&#233;"), "<!-- a note -->",
                   "<dict><key>_dataType</key><string><![CDATA[SPLogsDataType]]></string></dict>",
                   section("SPLogs&#x44;ataType")})),
              QStringList({"SP<A>\u00E9"}));
}

TEST(SystemProfileStream, PrunesLogAndSyncSectionsWhereverTheyStand) {
    QList<QByteArray> sections;
    QStringList kept;
    for (int i = 0; i < 62; ++i) {
        const bool logs = i == 4 || i == 9 || i == 60;
        const QByteArray type = logs      ? "SPLogsDataType"
                                : i == 10 ? "spsyncservicesdatatype"
                                          : "SPType" + QByteArray::number(i);
        sections << section(type);
        if (!logs && i != 10) {
            kept << QString::fromLatin1(type);
        }
    }
    EXPECT_EQ(intakeDataTypes(report(sections)), kept);
    EXPECT_EQ(intakeDataTypes(platform::PlistTool::toBinary(report(sections)).value()), kept);
    const QByteArray otherCase =
        "<dict><key>_items</key><array/><key>_DATATYPE</key><string>SPLogsDataType</string></dict>";
    EXPECT_EQ(intakeDataTypes(report({otherCase, section("SPAudioDataType")})),
              QStringList({"SPAudioDataType"}));
}

TEST(SystemProfileStream, RefusesWhatIsNotAReport) {
    const QByteArray usual = report({hardware("S", "M", "N")});
    const struct {
        const char* what;
        QByteArray input;
    } cases[] = {
        {"empty", ""},
        {"not a plist", "Computer\tSerial Number\n"},
        {"truncated", usual.left(usual.size() / 2)},
        {"no closing tag", QByteArray(usual).replace("</plist>", "")},
        {"text after the document", usual + "<array/>"},
        {"unknown entity", report({section("SP&bogus;")})},
        {"unknown element", report({"<dict><key>a</key><text>b</text></dict>"})},
        {"tags that do not match", QByteArray(usual).replace("</array>", "</dict>")},
        {"root dictionary", Header + "<dict><key>a</key><string>b</string></dict>\n</plist>\n"},
        {"element not a dictionary", report({section("SPAudioDataType"), "<string>x</string>"})},
        {"binary element not a dictionary",
         platform::PlistTool::toBinary(
             report({section("SPLogsDataType"), section("SPAudioDataType"), "<string>x</string>"}))
             .value()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(streamed(c.input)) << c.what;
    }
}

TEST_F(SystemProfileTest, MapsTheReportingMac) {
    const auto entry = entryOf({hardware("C07XK1ABJYVX", "Macmini8,1", "Mac mini"),
                                network({networkItem("ETHERNET", "aa:01", "10.0.0.5"),
                                         networkItem("AirPort", "bb:02", QByteArray()),
                                         networkItem("Ethernet", "aa:03", "10.0.0.6")}),
                                software("studio", "macOS 14.2 (23C64)")});
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->keys(),
              QStringList({"UUID", "InventoryLabel", "Comments", "PurchaseDate", "CoverageEndDate",
                           "DNSName", "UserUUID", "IsArchived", "LastUpdated", "SerialNumber",
                           "ModelUUID", "Description", "EthernetID", "IPv4Address", "AirPortID"}));
    EXPECT_EQ(entry->text(Key::SerialNumber), "C07XK1ABJYVX");
    EXPECT_EQ(entry->text(Key::ModelUUID), "MINI");
    EXPECT_EQ(entry->text(Key::Description), "studio");
    EXPECT_EQ(entry->text(Key::EthernetID), "aa:03");
    EXPECT_EQ(entry->text(Key::AirPortID), "bb:02");
    EXPECT_EQ(entry->text(Key::IPv4Address), "10.0.0.5");
    EXPECT_EQ(entry->text(Key::Comments), "System Version: macOS 14.2 (23C64)");
    EXPECT_EQ(entry->text(Key::LastUpdated), "2026-02-03 04:05:06");
    EXPECT_FALSE(entry->has(Key::EthernetID2));
}

TEST_F(SystemProfileTest, DescriptionAndModelRules) {
    const struct {
        const char* what;
        QList<QByteArray> sections;
        const char* description;
        const char* model;
        const char* comments;
    } cases[] = {
        {"empty host name",
         {hardware("S", "Macmini8,1", "Mac mini"), software("", "")},
         "Mac mini",
         "MINI",
         "System Version: "},
        {"software first",
         {software("studio", "14"), hardware("S", "Macmini8,1", "Mac mini")},
         "Mac mini",
         "MINI",
         "System Version: 14"},
        {"unknown model",
         {hardware("S", "Toaster1,1", "Toaster")},
         "Toaster",
         "9D04FDF5-2476-46DD-9F3A-240784EF482A",
         ""},
        {"empty model", {hardware("S", "", "")}, "", "9D04FDF5-2476-46DD-9F3A-240784EF482A", ""},
    };
    for (const auto& c : cases) {
        const auto entry = entryOf(c.sections);
        ASSERT_TRUE(entry.has_value()) << c.what;
        EXPECT_EQ(entry->text(Key::Description), c.description) << c.what;
        EXPECT_EQ(entry->text(Key::ModelUUID), c.model) << c.what;
        EXPECT_EQ(entry->text(Key::Comments), c.comments) << c.what;
    }
}

TEST_F(SystemProfileTest, AnEmptyReportGivesTheNineInitialKeysAndEveryImportANewUUID) {
    const auto first = entryOf({});
    const auto second = entryOf({});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->keys().size(), 9);
    EXPECT_EQ(first->text(Key::Comments), "");
    EXPECT_NE(first->text(Key::UUID), second->text(Key::UUID));
}

TEST_F(SystemProfileTest, AHardwareSectionWithoutItemsRefusesTheReport) {
    EXPECT_FALSE(entryOf({section("SPHardwareDataType")}));
    EXPECT_FALSE(entryOf({section("SPSoftwareDataType", "<dict/>")}));
    EXPECT_FALSE(entryOf({section("SPNetworkDataType", "<array><string>x</string></array>")}));
    EXPECT_TRUE(entryOf({section("SPNetworkDataType")}));
}

}  // namespace

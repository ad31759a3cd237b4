#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "BuildSettings.h"
#include "catalogtool/CatalogBuilder.h"
#include "catalogtool/CatalogCheck.h"
#include "catalogtool/SearchIndexEntry.h"
#include "store/CatalogCipher.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"

namespace {

const QString kFixtureIMac = "6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C01";

QString folderOfTest(const QString& name) {
    const QString folder = test::TestEnvironment::temporaryFolder() + '/' + name;
    QDir().mkpath(folder);
    return folder;
}

void writeSource(const QString& path, const QString& body) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>")
            .toUtf8());
}

QString record(const QString& uuid, const QString& name, const QString& extra = QString()) {
    return "<dict><key>UUID</key><string>" + uuid + "</string><key>ModelName</key><string>" + name +
           "</string>" + extra + "</dict>";
}

QString runTool(const QStringList& arguments, int* exitCode) {
    QProcess tool;
    tool.start(QString::fromUtf8(VX_CATALOGTOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

QString buildError(const QString& source) {
    try {
        catalogtool::CatalogBuilder builder(source);
        builder.read();
    } catch (const VXError& error) {
        return error.message();
    }
    return QString();
}

TEST(CatalogTool, BuildsTheFixtureAndCheckPrintsItsCounts) {
    const QString resources = folderOfTest("Resources");
    int exitCode = -1;
    runTool({"build", VX_FIXTURE_CATALOG_SOURCE, resources}, &exitCode);
    ASSERT_EQ(exitCode, 0);

    const QString report = runTool({"check", resources, VX_FIXTURE_CATALOG_SOURCE}, &exitCode);

    EXPECT_EQ(exitCode, 0);
    const QString identity = QString::fromUtf8(build_settings::kCatalogIdentity);
    EXPECT_TRUE(report.startsWith("DatabaseCheck\t" + identity + "\tmatches\n"))
        << report.toStdString();
    for (const char* line : {"\niMacs\t2\n", "\nMacBookPros\t1\n", "\nPhones\t1\n", "\nMacOSX\t1\n",
                             "\nMiceAndKeyboards\t1\n", "\nAppleTVs\t0\n", "\nModels\t6\n",
                             "\nSearch index entries\t6\n", "\nHistory entries\t5\n",
                             "\nSupport statuses judged on\t2026-12-17\n"}) {
        EXPECT_TRUE(report.contains(line)) << line;
    }
}

TEST(CatalogTool, CheckRefusesACatalogOfAnotherIdentityOrNone) {
    const QString resources = folderOfTest("Resources");
    int exitCode = -1;
    const QStringList check{"check", resources, VX_FIXTURE_CATALOG_SOURCE};
    EXPECT_TRUE(runTool(check, &exitCode).contains("missing"));
    EXPECT_EQ(exitCode, 1);

    QFile::copy(test::fixtureResources() + "/mdcache.data", resources + "/CoreCollection.data");
    EXPECT_TRUE(runTool(check, &exitCode).contains("DatabaseCheck\tmissing"));
    EXPECT_EQ(exitCode, 1);
}

TEST(CatalogTool, TheLoaderReadsWhatTheToolWrote) {
    const test::FixtureCatalog fixture;
    plistDict* catalog = fixture.database()->root();

    EXPECT_EQ(catalog->child("iMacs")->count(), 2);
    plistDict* imac = catalog->child("iMacs")->index(0);
    EXPECT_EQ(imac->GetString("UUID"), kFixtureIMac);
    EXPECT_EQ(imac->GetInteger("SortDate"), 20121023);
    EXPECT_FALSE(imac->GetBoolean("AppleCurrentModel", true));
    EXPECT_EQ(imac->child("ColorValue")->GetString("0"), "fix-silver");
    EXPECT_FALSE(imac->Exists("History"));
    EXPECT_FALSE(imac->Exists("SearchIndex"));
    EXPECT_FALSE(imac->Exists("Sources"));

    plistDict* tables = catalog->child("VellotrixData");
    EXPECT_EQ(tables->child("ColorDetails")->count(), 3);
    EXPECT_FALSE(tables->Exists("StatusesReviewed"));
    EXPECT_EQ(tables->child("ColorDetails")->child("fix-spacegray")->GetString("Value"), "535150");
    ASSERT_EQ(tables->child("Trivia")->count(), 2);
    EXPECT_EQ(tables->child("Trivia")->index(1)->GetInteger("QuestionAnswer"), 2);

    plistDict* entry = fixture.search()->root()->child("Index")->child(kFixtureIMac);
    EXPECT_EQ(entry->GetString("ModelName"), "iMac (Fixture, 2012)");
    EXPECT_EQ(entry->GetString("AppleFileIcon"), "fixture-imac.png");
    EXPECT_EQ(entry->GetString("ModelCategory"), "iMacs");
    EXPECT_EQ(entry->GetString("ModelCategoryDisplay"), "iMac");
    EXPECT_EQ(entry->GetString("ModelYear"), "2012");
    EXPECT_EQ(entry->GetString("ProcessorFamily"), "Intel");
    EXPECT_EQ(entry->GetString("ModelCode"), "DNMF;DNCT");
    for (const char* part : {"iMac (Fixture, 2012)", "Fixture One", "iMac13,2", "A1418", "DNCT"}) {
        EXPECT_TRUE(entry->GetString("Search").contains(part)) << part;
    }

    plistDict* history = fixture.history()->root()->child("Index")->child(kFixtureIMac);
    EXPECT_EQ(history->GetString("HistoryText"), "The first fixture iMac.");
    EXPECT_EQ(history->GetString("HistoryTextCredit"), "Vellotrix");
}

TEST(CatalogTool, AnEmptySourceBuildsAValidEmptyCatalog) {
    const QString source = folderOfTest("source");
    const QString resources = folderOfTest("Resources");
    catalogtool::CatalogBuilder builder(source);
    builder.read();
    builder.write(resources);

    QString report;
    QTextStream out(&report);
    EXPECT_TRUE(catalogtool::checkResources(resources, QDate::currentDate(), out));
    out.flush();
    EXPECT_TRUE(report.contains("\nModels\t0\n"));
    EXPECT_TRUE(report.contains("\nSearch index entries\t0\n"));
}

TEST(CatalogTool, RefusesFaultySourcesNamingFileAndRecord) {
    const QString uuid1 = "11111111-2222-3333-4444-555555555555";
    const QString uuid2 = "11111111-2222-3333-4444-666666666666";
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QString>> files;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"duplicate UUID",
         {{"models/iMacs.plist", "<array>" + record(uuid1, "First") + "</array>"},
          {"models/Phones.plist", "<array>" + record(uuid1.toLower(), "Second") + "</array>"}},
         {"iMacs.plist, record 1 (First)", "Phones.plist, record 1 (Second)", uuid1.toLower()}},
        {"UUID of the wrong shape",
         {{"models/iMacs.plist",
           "<array>" + record(uuid1, "Good") + record("1111-2222", "Short") + "</array>"}},
         {"iMacs.plist, record 2 (Short)", "1111-2222"}},
        {"no UUID",
         {{"models/iMacs.plist",
           "<array><dict><key>ModelName</key><string>Bare</string></dict></array>"}},
         {"iMacs.plist, record 1 (Bare)", "UUID"}},
        {"the no-specific-model UUID",
         {{"models/iMacs.plist",
           "<array>" + record("9D04FDF5-2476-46DD-9F3A-240784EF482A", "Reserved") + "</array>"}},
         {"iMacs.plist, record 1 (Reserved)", "reserved"}},
        {"unknown category key",
         {{"models/Toasters.plist", "<array>" + record(uuid1, "Toaster") + "</array>"}},
         {"Toasters.plist", "unknown category key"}},
        {"two files of one category",
         {{"models/iMacs.plist", "<array>" + record(uuid1, "A") + "</array>"},
          {"models/imacs.plist", "<array>" + record(uuid2, "B") + "</array>"}},
         {"iMacs.plist", "imacs.plist"}},
        {"records not in an array",
         {{"models/iMacs.plist", record(uuid1, "Alone")}},
         {"iMacs.plist", "array"}},
        {"a record that is no dictionary",
         {{"models/iMacs.plist", "<array><string>iMac</string></array>"}},
         {"iMacs.plist, record 1", "dictionary"}},
        {"SearchIndex with a number",
         {{"models/iMacs.plist", "<array>" +
                                     record(uuid1, "Indexed",
                                            "<key>SearchIndex</key><dict><key>ModelYear</"
                                            "key><integer>1998</integer></dict>") +
                                     "</array>"}},
         {"iMacs.plist, record 1 (Indexed)", "SearchIndex"}},
        {"Sources that are no web addresses",
         {{"models/iMacs.plist",
           "<array>" +
               record(uuid1, "Sourced",
                      "<key>Sources</key><array><string>a book on my shelf</string></array>") +
               "</array>"}},
         {"iMacs.plist, record 1 (Sourced)", "Sources"}},
        {"a key in two data files",
         {{"data/a.plist", "<dict><key>ColorDetails</key><dict><key>c1</key><dict/></dict></dict>"},
          {"data/b.plist",
           "<dict><key>ColorDetails</key><dict><key>C1</key><dict/></dict></dict>"}},
         {"a.plist", "b.plist", "C1", "ColorDetails"}},
        {"a table of two kinds",
         {{"data/a.plist", "<dict><key>Trivia</key><array/></dict>"},
          {"data/b.plist", "<dict><key>Trivia</key><dict/></dict>"}},
         {"a.plist", "b.plist", "Trivia"}},
        {"a review day that is no date",
         {{"data/review.plist",
           "<dict><key>StatusesReviewed</key><string>17.12.2026</string></dict>"}},
         {"review.plist", "StatusesReviewed", "17.12.2026"}},
        {"a review day in two files",
         {{"data/a.plist", "<dict><key>StatusesReviewed</key><string>2026-12-17</string></dict>"},
          {"data/b.plist", "<dict><key>statusesreviewed</key><string>2026-12-18</string></dict>"}},
         {"a.plist", "b.plist", "StatusesReviewed"}},
        {"a data file that is no dictionary",
         {{"data/a.plist", "<array/>"}},
         {"a.plist", "dictionary"}},
        {"not a property list",
         {{"models/iMacs.plist", "<array><dict>"}},
         {"iMacs.plist", "not a property list"}},
    };
    for (const Case& faulty : cases) {
        const QString source = folderOfTest(QString("source-%1").arg(&faulty - cases.data()));
        for (const auto& [file, body] : faulty.files) {
            writeSource(source + '/' + file, body);
        }
        const QString message = buildError(source);
        for (const QString& part : faulty.expected) {
            EXPECT_TRUE(message.contains(part)) << faulty.name << ": " << message.toStdString();
        }
    }
}

TEST(CatalogTool, SearchIndexValuesReplaceTheDerivedOnes) {
    const QString source = folderOfTest("source");
    const QString resources = folderOfTest("Resources");
    writeSource(
        source + "/models/Newtons.plist",
        "<array>" +
            record("11111111-2222-3333-4444-555555555555", "MessagePad",
                   "<key>Introduction</key><string>August 2, 1993</string>"
                   "<key>SearchIndex</key><dict><key>search</key><string>Newton PDA</string>"
                   "<key>ModelCategoryDisplay</key><string>PDA</string></dict>") +
            "</array>");
    catalogtool::CatalogBuilder builder(source);
    builder.read();
    builder.write(resources);

    InfoWindowMethods::CreateCatalogCipher();
    plist search(resources + "/mdcache.data");
    plistDict* entry = search.root()->child("Index")->child("11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(entry->GetString("Search"), "Newton PDA");
    EXPECT_EQ(entry->GetString("ModelCategoryDisplay"), "PDA");
    EXPECT_EQ(entry->GetString("ModelCategory"), "Newtons");
    EXPECT_EQ(entry->GetString("ModelYear"), "1993");
    EXPECT_EQ(entry->count(), 8);
}

TEST(CatalogTool, TheYearIsTheFirstFourDigitNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"June 2012", "2012"}, {"1998", "1998"}, {"Rev. 3, 2001-05-01", "2001"},
        {"12345", ""},         {"", ""},         {"May 1, '84", ""},
    };
    for (const auto& [text, year] : cases) {
        EXPECT_EQ(catalogtool::firstYear(text), year) << text;
    }
}

TEST(CatalogTool, DecipherPrintsThePlainDocumentAndNamesABadLine) {
    QString plain;
    QTextStream out(&plain);
    catalogtool::decipherFile(test::fixtureResources() + "/CoreCollection.data", out);
    out.flush();
    EXPECT_TRUE(plain.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    EXPECT_TRUE(plain.contains("\t<key>DatabaseCheck</key>\n"));
    EXPECT_TRUE(plain.endsWith("</dict>\n</plist>\n"));

    const QString broken = folderOfTest("broken") + "/CoreCollection.data";
    QFile::copy(test::fixtureResources() + "/CoreHistory.data", broken);
    try {
        catalogtool::decipherFile(broken, out);
        ADD_FAILURE() << "a plain file deciphered";
    } catch (const VXError& error) {
        EXPECT_TRUE(error.message().contains("line 1")) << error.message().toStdString();
    }
}

}  // namespace

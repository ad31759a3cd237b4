#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTextStream>

#include "catalogtool/CatalogBuilder.h"
#include "catalogtool/CatalogCheck.h"
#include "catalogtool/CatalogDate.h"
#include "support/TestEnvironment.h"

// The consistency rules of `catalogtool check`: each case is a small catalog with one
// record that breaks one rule, beside a current model that dates the catalog to 2025.
namespace {

using Fields = QMap<QString, QString>;  // key -> property-list value element

const Fields kSound{
    {"UUID", "<string>22222222-0000-4000-8000-000000000001</string>"},
    {"ModelName", "<string>iMac (Rules)</string>"},
    {"AppleFileIcon", "<string>imac.png</string>"},
    {"Image", "<string>imac.png</string>"},
    {"TemplateFile", "<string>spectemplate-mac.xml</string>"},
    {"SortDate", "<integer>20121023</integer>"},
    {"Introduction", "<string>October 23, 2012</string>"},
    {"Discontinued", "<string>October 22, 2013</string>"},
    {"SupportStatus", "<string>Obsolete</string>"},
    {"AppleCurrentModel", "<false/>"},
    {"Type", "<string>Desktop</string>"},
};

const QString kDatingRecord =
    "<dict><key>UUID</key><string>22222222-0000-4000-8000-0000000000FF</string>"
    "<key>ModelName</key><string>iPhone (Rules)</string>"
    "<key>AppleFileIcon</key><string>iphone.png</string><key>Image</key><string>iphone.png</string>"
    "<key>TemplateFile</key><string>spectemplate-iphone.xml</string>"
    "<key>SortDate</key><integer>20250919</integer>"
    "<key>Introduction</key><string>September 19, 2025</string>"
    "<key>SupportStatus</key><string>Supported</string>"
    "<key>AppleCurrentModel</key><true/><key>Type</key><string>Smartphone</string></dict>";

QString recordXml(const Fields& fields) {
    QString xml = "<dict>";
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        xml += "<key>" + it.key() + "</key>" + it.value();
    }
    return xml + "</dict>";
}

Fields changed(Fields fields, const Fields& changes, const QStringList& removed = {}) {
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        fields.insert(it.key(), it.value());
    }
    for (const QString& key : removed) {
        fields.remove(key);
    }
    return fields;
}

void writeFile(const QString& path, const QString& body) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>")
            .toUtf8());
}

// Writes the sources of a catalog of the records given for iMacs, with the review day
// when one is given, and builds its Resources; returns the folder that holds both.
QString buildCatalog(const QString& name, const QList<Fields>& imacs,
                     const QString& reviewDay = QString()) {
    const QString folder = test::TestEnvironment::temporaryFolder() + "/rules-" + name;
    QString records;
    for (const Fields& fields : imacs) {
        records += recordXml(fields);
    }
    writeFile(folder + "/source/models/iMacs.plist", "<array>" + records + "</array>");
    writeFile(folder + "/source/models/Phones.plist", "<array>" + kDatingRecord + "</array>");
    writeFile(folder + "/source/data/numbers.plist",
              "<dict><key>ModelNumberDetails</key><dict><key>mac-a1418</key><dict><key>Name</"
              "key><string>A1418</string></dict></dict></dict>");
    if (!reviewDay.isEmpty()) {
        writeFile(folder + "/source/data/review.plist",
                  "<dict><key>StatusesReviewed</key><string>" + reviewDay + "</string></dict>");
    }
    catalogtool::CatalogBuilder builder(folder + "/source");
    builder.read();
    builder.write(folder + "/Resources");
    return folder;
}

// Builds a catalog of the records given for iMacs and runs the check, judging support
// statuses on the reference day; returns its report.
QString checkReport(const QString& name, const QList<Fields>& imacs, bool* passed,
                    const QDate& reference = QDate(2025, 9, 19)) {
    const QString folder = buildCatalog(name, imacs);
    QString report;
    QTextStream out(&report);
    *passed = catalogtool::checkResources(folder + "/Resources", reference, out);
    out.flush();
    return report;
}

QString runTool(const QStringList& arguments, int* exitCode) {
    QProcess tool;
    tool.start(QString::fromUtf8(VX_CATALOGTOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(30000));
    *exitCode = tool.exitCode();
    return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

Fields second(const Fields& changes) {
    return changed(kSound, changes.contains("UUID")
                               ? changes
                               : changed(changes, {{"UUID",
                                                    "<string>22222222-0000-4000-8000-"
                                                    "000000000002</string>"}}));
}

TEST(CatalogRules, ASoundCatalogPassesEveryRule) {
    bool passed = false;
    const QString report = checkReport(
        "sound",
        {kSound, second({{"MachID", "<string>iMac13,1, iMac13,2</string>"},
                         {"FamilyNumber", "<string>A1418 (EMC 2544)</string>"},
                         {"ModelNumberValue", "<array><string>mac-a1418</string></array>"},
                         {"Introduction", "<string>2012</string>"},
                         {"DimensionsUS", "<string>12.5 lb</string>"},
                         {"DimensionsMetric", "<string>5.68 kg</string>"},
                         {"PurchasePriceGBP", "<string>£1,099</string>"}})},
        &passed);
    EXPECT_TRUE(passed) << report.toStdString();
    EXPECT_TRUE(report.contains("\nRule\tsupport status follows the last sale\t0\n"));
}

TEST(CatalogRules, EachRuleRefusesTheRecordThatBreaksIt) {
    struct Case {
        const char* name;
        QList<Fields> records;
        QString rule;
        QString problem;
    };
    const QList<Case> cases = {
        {"a required field missing",
         {changed(kSound, {}, {"AppleCurrentModel"})},
         "required fields",
         "AppleCurrentModel is missing"},
        {"a placeholder for an unknown discontinuation",
         {changed(kSound, {{"Discontinued", "<string>--</string>"}})},
         "required fields",
         "\"--\" is no date"},
        {"a current model with a discontinuation",
         {changed(kSound, {{"AppleCurrentModel", "<true/>"},
                           {"SupportStatus", "<string>Supported</string>"}})},
         "required fields",
         "current model has a Discontinued"},
        {"introduced after its discontinuation",
         {changed(kSound, {{"Discontinued", "<string>September 2012</string>"}})},
         "introduction not after discontinuation",
         "after its discontinuation"},
        {"SortDate a month off",
         {changed(kSound, {{"SortDate", "<integer>20121123</integer>"},
                           {"Introduction", "<string>October 2012</string>"}})},
         "SortDate matches Introduction",
         "20121123"},
        {"records out of order",
         {kSound, second({{"SortDate", "<integer>20110503</integer>"},
                          {"Introduction", "<string>May 3, 2011</string>"}})},
         "records in introduction order",
         "20110503"},
        {"one identifier in two records",
         {changed(kSound, {{"MachID", "<string>iMac13,1</string>"}}),
          second({{"MachID", "<string>iMac13,2/iMac13,1</string>"}})},
         "model identifier in one record",
         "iMac13,1 is also in iMacs / iMac (Rules)"},
        {"a US unit without its metric twin",
         {changed(kSound, {{"OpTempUS", "<string>50° to 95° F</string>"}})},
         "US and metric units in pairs",
         "OpTempUS has no OpTempMetric"},
        {"a price in a currency the program lacks",
         {changed(kSound, {{"PurchasePriceXYZ", "<string>1,299</string>"}})},
         "prices in the program's currencies",
         "PurchasePriceXYZ"},
        {"an A-number not among the model numbers",
         {changed(kSound, {{"FamilyNumber", "<string>A1418, A1419</string>"},
                           {"ModelNumberValue", "<array><string>mac-a1418</string></array>"}})},
         "model numbers in ModelNumberValue",
         "A1419 is not in ModelNumberValue"},
        {"obsolete less than seven years after the last sale",
         {changed(kSound, {{"Discontinued", "<string>July 9, 2019</string>"}})},
         "support status follows the last sale",
         "Obsolete, but last sold July 9, 2019"},
        {"supported long after the last sale",
         {changed(kSound, {{"SupportStatus", "<string>Supported</string>"}})},
         "support status follows the last sale",
         "Supported, but last sold"},
    };
    for (const Case& faulty : cases) {
        bool passed = true;
        const QString name = QString::number(&faulty - cases.data());
        const QString report = checkReport(name, faulty.records, &passed);
        EXPECT_FALSE(passed) << faulty.name;
        EXPECT_TRUE(report.contains("\nRule\t" + faulty.rule + "\t1\n")) << faulty.name << '\n'
                                                                         << report.toStdString();
        EXPECT_TRUE(report.contains("\nViolation\tiMacs / iMac (Rules): ") &&
                    report.contains(faulty.problem))
            << faulty.name << '\n'
            << report.toStdString();
    }
}

TEST(CatalogRules, SupportStatusesAreJudgedOnTheReferenceDay) {
    const Fields lastSold2019 = changed(kSound, {{"Discontinued", "<string>July 9, 2019</string>"},
                                                 {"SupportStatus", "<string>Supported</string>"}});
    const struct {
        QDate reference;
        const char* status;
        bool passes;
    } cases[] = {
        {QDate(2024, 7, 8), "Supported", true},  {QDate(2024, 7, 9), "Vintage", true},
        {QDate(2024, 7, 9), "Obsolete", false},  {QDate(2026, 7, 8), "Vintage", true},
        {QDate(2026, 7, 9), "Supported", false}, {QDate(2026, 12, 16), "Obsolete", true},
    };
    for (const auto& day : cases) {
        bool passed = false;
        const QString name = "judged-" + QString::number(&day - cases);
        const QString report = checkReport(
            name,
            {changed(lastSold2019,
                     {{"SupportStatus", QString("<string>%1</string>").arg(day.status)}})},
            &passed, day.reference);
        EXPECT_EQ(passed, day.passes)
            << day.status << " on " << day.reference.toString(Qt::ISODate).toStdString() << '\n'
            << report.toStdString();
    }
}

// The build checks its catalog as `check RESOURCES SOURCE`: statuses are judged on the
// day the sources record as reviewed, so the clock, years past the day this model turned
// vintage, changes nothing; a later day given names the statuses that have moved since.
TEST(CatalogRules, TheBuildsCheckJudgesOnTheReviewDayWhateverTheClock) {
    const Fields lastSold2019 = changed(kSound, {{"Discontinued", "<string>July 9, 2019</string>"},
                                                 {"SupportStatus", "<string>Supported</string>"}});
    const QString folder = buildCatalog("reviewed", {lastSold2019}, "2020-01-01");
    const QStringList check{"check", folder + "/Resources", folder + "/source"};
    const struct {
        QStringList day;
        int exitCode;
        const char* expected;
    } cases[] = {
        {{}, 0, "\nSupport statuses judged on\t2020-01-01\n"},
        {{"2024-07-08"}, 0, "\nRule\tsupport status follows the last sale\t0\n"},
        {{"2024-07-09"},
         1,
         "\nViolation\tiMacs / iMac (Rules): Supported, but last sold July 9, 2019 (judged on "
         "2024-07-09)\n"},
        {{"2024-13-01"}, 2, "2024-13-01 is not a YYYY-MM-DD date"},
    };
    for (const auto& run : cases) {
        int exitCode = -1;
        const QString report = runTool(check + run.day, &exitCode);
        EXPECT_EQ(exitCode, run.exitCode) << report.toStdString();
        EXPECT_TRUE(report.contains(run.expected)) << run.expected << '\n' << report.toStdString();
        if (run.exitCode != 2) {
            EXPECT_TRUE(report.endsWith("\nStatuses last reviewed on\t2020-01-01\n"));
        }
    }

    const QString unreviewed = buildCatalog("unreviewed", {lastSold2019});
    int exitCode = -1;
    const QString report =
        runTool({"check", unreviewed + "/Resources", unreviewed + "/source"}, &exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(report.contains("no data file records StatusesReviewed")) << report.toStdString();
}

TEST(CatalogRules, DatesAreReadToThePrecisionTheTextHas) {
    using catalogtool::CatalogDate;
    const struct {
        const char* text;
        CatalogDate date;
    } cases[] = {
        {"June 5, 2017", {2017, 6, 5}},
        {"june 2017", {2017, 6, 0}},
        {"2017", {2017, 0, 0}},
        {"--", {}},
        {"June 31, 2017", {}},
        {"Jun 2017", {}},
        {"Late 2008", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        const CatalogDate date = catalogtool::parseCatalogDate(text);
        EXPECT_EQ(date.year, expected.year) << text;
        EXPECT_EQ(date.month, expected.month) << text;
        EXPECT_EQ(date.day, expected.day) << text;
    }
    EXPECT_FALSE(catalogtool::isAfter({2012, 10, 0}, {2012, 0, 0}));
    EXPECT_TRUE(catalogtool::isAfter({2012, 10, 23}, {2012, 10, 22}));
    EXPECT_EQ(catalogtool::CatalogDate({2024, 2, 0}).latest(), QDate(2024, 2, 29));
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "SheetFixture.h"
#include "specsheet/HistoryRows.h"
#include "specsheet/RowWriter.h"
#include "store/plistDict.h"

namespace {

using namespace InfoWindowMethods;

class ValueCellsTest : public sheettest::SheetFixture {
  protected:
    // The value cell line(s) of a one-row page for a fresh record.
    QStringList cellOf(const QString& label, const QString& key, sheettest::Fields fields) {
        addModel("iMacs", fields);
        const qint64 index = catalogRoot()->child("iMacs")->count() - 1;
        const QStringList lines = linesOf([&] { IWCreateEntry(label, "iMacs", index, key); });
        const bool labelCell = label.compare("History", Qt::CaseInsensitive) != 0 &&
                               label.compare("VersionsTable", Qt::CaseInsensitive) != 0;
        return lines.mid(labelCell ? 2 : 1, lines.count() - (labelCell ? 3 : 2));
    }
    QString url(const QString& relativePath) const {
        return QUrl::fromLocalFile(imagesFolder() + "/" + relativePath).toString();
    }
    QString picture(const QString& relativePath) const {
        return "<img src=\"" + url(relativePath) +
               "\" width=\"16\" height=\"16\" class=\"imgFloatLeft\">";
    }
};

TEST_F(ValueCellsTest, SupportStatus) {
    addPicture("SupportStatus/Mixed2.png", 16, 16);
    addPicture("SupportStatus/mixed3.png", 16, 16);
    struct Case {
        const char* status;
        QString cell;
    };
    for (const Case& c : {Case{"Mixed2", picture("SupportStatus/Mixed2.png") + "Mixed"},
                          Case{"mixed3", picture("SupportStatus/mixed3.png") + "Mixed"},
                          Case{"MIXED3", "Mixed"}, Case{"Obsolete", "Obsolete"},
                          Case{"../SupportStatus/Mixed2", "../SupportStatus/Mixed2"}}) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(cellOf("Support Status", "SupportStatus", {{"SupportStatus", c.status}}),
                  QStringList({"<td class=\"specValue\">" + c.cell + "</td>"}));
    }
}

TEST_F(ValueCellsTest, InitialPriceFlagByDensityAndMatchedCode) {
    addPicture("Flags16/USD.png", 16, 16);
    addPicture("Flags32/EUR.png", 32, 32);
    const sheettest::Fields prices = {{"PurchasePriceUSD", "$1,299"},
                                      {"PurchasePriceEUR", "1.299 €"}};
    EXPECT_EQ(
        cellOf("Initial Price", "PurchasePriceUSD", prices),
        QStringList({"<td class=\"specValue\">" + picture("Flags16/USD.png") + "$1,299</td>"}));
    EXPECT_EQ(preferences()->GetValue("Currency"), "USD");

    preferences()->SetString("Currency", "eur");
    EXPECT_EQ(cellOf("Initial Price", "PurchasePriceEUR", prices),
              QStringList({"<td class=\"specValue\">1.299 €</td>"}));
    useRetinaGraphics(true);
    EXPECT_EQ(
        cellOf("Initial Price", "PurchasePriceEUR", prices),
        QStringList({"<td class=\"specValue\">" + picture("Flags32/EUR.png") + "1.299 €</td>"}));
}

TEST_F(ValueCellsTest, ProcessorSpeedLinksToBenchmarksOnlyWithScores) {
    EXPECT_EQ(cellOf("Processor Speed", "ProcessorSpeed", {{"ProcessorSpeed", "2 GHz"}}),
              QStringList({"<td class=\"specValue\">2 GHz</td>"}));
    addModel("iMacs", {{"ProcessorSpeed", "3 GHz"}})
        ->child("PerformanceResults")
        ->SetString("Scores5", "1");
    EXPECT_EQ(linesOf([] { IWCreateEntry("Processor Speed", "iMacs", 1, "ProcessorSpeed"); })[2],
              "<td class=\"specValue\">3 GHz</td>");
    addModel("iMacs", {{"ProcessorSpeed", "4 GHz"}})
        ->child("PerformanceResults")
        ->SetString("Scores6", "1");
    EXPECT_EQ(linesOf([] { IWCreateEntry("Processor Speed", "iMacs", 2, "ProcessorSpeed"); })[2],
              "<td class=\"specValue\"><a href=\"vltx://OpenBenchmarks\">4 GHz</a></td>");
}

TEST_F(ValueCellsTest, DocumentLinksShowTheirFixedText) {
    struct Case {
        const char* label;
        const char* text;
    };
    for (const Case& c :
         {Case{"Upgrade Instructions", "How to remove or install memory"},
          Case{"repair manual", "Apple Repair Manual"}, Case{"More Info", "About this update"},
          Case{"Press Release", "Apple Press Release"}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(
            cellOf(c.label, "URL", {{"URL", "https://example.com/doc"}}),
            QStringList({QString("<td class=\"specValue\"><a href=\"https://example.com/doc\">") +
                         c.text + "</a></td>"}));
    }
}

TEST_F(ValueCellsTest, LatestReleasePhrasesLinkToTheCurrentRelease) {
    plistDict* releases = catalogRoot()->child("VellotrixData")->child("CurrentOSReleases");
    releases->SetString("LatestRelease-macOS", "MAC-UUID");
    struct Case {
        const char* value;
        QString cell;
    };
    for (const Case& c :
         {Case{"LATEST RELEASE OF MACOS",
               "<a href=\"vltx://MAC-UUID\">LATEST RELEASE OF MACOS</a>"},
          Case{"Latest release of tvOS", "<a href=\"vltx://\">Latest release of tvOS</a>"},
          Case{"Latest release of macOS ", "Latest release of macOS "},
          Case{"Latest release of macOS 15", "Latest release of macOS 15"},
          Case{"Mac OS X 10.4.11", "Mac OS X 10.4.11"}, Case{"", ""}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(cellOf("Maximum OS", "MaxMacOS", {{"MaxMacOS", c.value}}),
                  QStringList({"<td class=\"specValue\">" + c.cell + "</td>"}));
    }
    EXPECT_EQ(cellOf("Later OS", "LaterMacOS", {{"LaterMacOS", "Latest release of macOS"}}),
              QStringList({"<td class=\"specValue\">Latest release of macOS</td>"}));
    EXPECT_FALSE(releases->Exists("LatestRelease-tvOS"));
}

class VersionsTableTest : public ValueCellsTest {
  protected:
    QStringList table(std::initializer_list<sheettest::Fields> versions) {
        plistDict* record = addModel("iMacs", {{"MacOSVersions", "yes"}});
        record->AddArray("MinorVersions");
        for (const sheettest::Fields& fields : versions) {
            plistDict* list = record->child("MinorVersions");
            list->AppendDict();
            for (const auto& [key, value] : fields) {
                list->index(list->count() - 1)->SetString(key, value);
            }
        }
        const qint64 index = catalogRoot()->child("iMacs")->count() - 1;
        const QStringList lines =
            linesOf([&] { IWCreateEntry("VersionsTable", "iMacs", index, "MacOSVersions"); });
        return lines.mid(1, lines.count() - 2);
    }
};

TEST_F(VersionsTableTest, BuildColumnIsDecidedByTheFirstRelease) {
    const QStringList head = {"<th></th><td>", "<table class=\"versionTable\">", "<tr>",
                              "<th class=\"versionTableEntry\">Version</th>"};
    const QString build = "<th class=\"versionTableEntry\">Build</th>";
    const QStringList dateHead = {"<th class=\"versionTableEntry\">Release Date</th>", "</tr>"};
    auto cell = [](const QString& text) {
        return "<td class=\"versionTableEntry\">" + text + "</td>";
    };

    EXPECT_EQ(table({{{"Name", "10.1"}, {"ReleaseDate", "2001"}},
                     {{"Name", "10.1.5"}, {"Build", "5S60"}, {"ReleaseDate", "June 2002"}}}),
              head + dateHead +
                  QStringList({"<tr>", cell("10.1"), cell("2001"), "</tr>", "<tr>", cell("10.1.5"),
                               cell("June 2002"), "</tr>", "</table>", "</td>"}));
    EXPECT_EQ(
        table({{{"Name", "13.0"}, {"Build", "22A380"}, {"ReleaseDate", "2022"}},
               {{"ReleaseDate", "soon"}}}),
        head + QStringList({build}) + dateHead +
            QStringList({"<tr>", cell("13.0"), cell("22A380"), cell("2022"), "</tr>", "<tr>",
                         cell("--"), cell("--"), cell("soon"), "</tr>", "</table>", "</td>"}));
}

TEST_F(VersionsTableTest, NoReleasesGiveTheHeaderLineOnly) {
    EXPECT_EQ(cellOf("VersionsTable", "MacOSVersions", {{"MacOSVersions", "yes"}}).mid(4),
              QStringList({"<th class=\"versionTableEntry\">Release Date</th>", "</tr>", "</table>",
                           "</td>"}));
    EXPECT_FALSE(catalogRoot()->child("iMacs")->index(0)->Exists("MinorVersions"));
}

TEST_F(ValueCellsTest, ColorsSwatchesInOrder) {
    plistDict* details = catalogRoot()->child("VellotrixData")->child("ColorDetails");
    details->child("blue")->SetString("Value", "0000FF");
    details->child("blue")->SetString("Name", "Blueberry");
    auto swatch = [](const QString& hex, const QString& name) {
        return "<span style=\"white-space: nowrap\"><span class=\"colorCircle\" "
               "style=\"background-color:#" +
               hex + "\"></span><span>" + name + "</span></span>&nbsp;&nbsp;<wbr>";
    };
    plistDict* record = addModel("iMacs", {{"Colors", "Blueberry"}});
    record->AddArray("ColorValue");
    for (const char* id : {"blue", "nosuch", "blue"}) {
        record->child("ColorValue")->AppendString(id);
    }
    EXPECT_EQ(linesOf([] { IWCreateEntry("Colors", "iMacs", 0, "Colors"); })[2],
              "<td class=\"specValue\">" + swatch("0000FF", "Blueberry") + swatch("", "") +
                  swatch("0000FF", "Blueberry") + "</td>");
    EXPECT_FALSE(details->Exists("nosuch"));

    addModel("iMacs", {{"Colors", "Bondi"}})->AddArray("ColorValue");
    EXPECT_EQ(linesOf([] { IWCreateEntry("Colors", "iMacs", 1, "Colors"); })[2],
              "<td class=\"specValue\"></td>");
    EXPECT_EQ(cellOf("Colors", "Colors", {{"Colors", "Graphite"}}),
              QStringList({"<td class=\"specValue\">Graphite</td>"}));
    EXPECT_EQ(cellOf("Display Colors", "Colors", {{"Colors", "Millions"}, {"ColorValue", "x"}}),
              QStringList({"<td class=\"specValue\">Millions</td>"}));
}

class HistoryCellTest : public ValueCellsTest {
  protected:
    QString historyCell(sheettest::Fields fields) {
        plistDict* record = addModel("iMacs", fields);
        const qint64 index = catalogRoot()->child("iMacs")->count() - 1;
        const QString uuid = "U-" + QString::number(index);
        record->SetString("UUID", uuid);
        addHistory(uuid, {{"HistoryText", "The story."}});
        return linesOf([&] { IWCreateEntry("History", "iMacs", index, "HistoryText"); }).value(1);
    }
    QString image(const QString& file, int width, int height, const char* kind = "imgHistory") {
        return QString(
                   "<td class=\"specValueHistory\"><img src=\"%1\" width=\"%2\" height=\"%3\" "
                   "class=\"%4\">The story.</td>")
            .arg(url(file))
            .arg(width)
            .arg(height)
            .arg(kind);
    }
};

TEST_F(HistoryCellTest, PictureByDensityAtItsShownSize) {
    addPicture("iMac.png", 200, 150);
    addPicture("iMac@2x.png", 400, 300);
    addPicture("eMac.png", 180, 120);
    addPicture("Odd@2x.png", 301, 201);
    EXPECT_EQ(historyCell({{"Image", "iMac.png"}}), image("iMac.png", 200, 150));
    EXPECT_EQ(historyCell({{"Image", "Odd@2x.png"}}), image("Odd@2x.png", 150, 100));
    useRetinaGraphics(true);
    EXPECT_EQ(historyCell({{"Image", "iMac.PNG"}}), image("iMac@2x.png", 200, 150));
    EXPECT_EQ(historyCell({{"Image", "eMac.png"}}), image("eMac.png", 180, 120));
}

TEST_F(HistoryCellTest, BackgroundClassAndMissingPictures) {
    addPicture("iMac.png", 200, 150);
    QFile broken(imagesFolder() + "/broken.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    plistDict* withBackground = nullptr;
    EXPECT_EQ(historyCell({{"Image", "iMac.png"}}), image("iMac.png", 200, 150));
    withBackground = catalogRoot()->child("iMacs")->index(0);
    EXPECT_FALSE(withBackground->Exists("ImageBackground"));
    addModel("iMacs", {{"UUID", "U-B"}, {"Image", "iMac.png"}})
        ->SetBoolean("ImageBackground", true);
    addHistory("U-B", {{"HistoryText", "The story."}});
    EXPECT_EQ(linesOf([] { IWCreateEntry("History", "iMacs", 1, "HistoryText"); })[1],
              image("iMac.png", 200, 150, "imgHistoryBackground"));
    const QString textOnly = "<td class=\"specValueHistory\">The story.</td>";
    EXPECT_EQ(historyCell({{"Image", "missing.png"}}), textOnly);
    EXPECT_EQ(historyCell({{"Image", "broken.png"}}), textOnly);
    EXPECT_EQ(historyCell({{"Image", "../Images/iMac.png"}}), textOnly);
    EXPECT_EQ(historyCell({}), textOnly);
}

TEST_F(ValueCellsTest, CreditRows) {
    const QStringList spacer = {"<tr>", "<td></td>", "<td></td>", "</tr>"};
    auto row = [](const QString& cell) {
        return QStringList({"<tr>", "<td class=\"specValueHistory\">" + cell + "</td>", "</tr>"});
    };
    struct Case {
        const char* kind;
        const char* address;
        QStringList lines;
    };
    for (const Case& c : {
             Case{"title", "https://w.org",
                  spacer + row("<historySource>History by <a "
                               "href=\"https://w.org\">Text</a></historySource>")},
             Case{"Credit", "https://cc.org",
                  row("<historyLicense>Text is available under the <a "
                      "href=\"https://cc.org\">Text</a></historyLicense>")},
             Case{"ImageTitle", "NONE",
                  spacer + row("<historySource>Photo by Text</historySource>")},
             Case{"ImageTitle", "https://p.org",
                  spacer + row("<historySource>Photo by <a "
                               "href=\"https://p.org\">Text</a></historySource>")},
             Case{"IconTitle", "None",
                  spacer + row("<historySource>Icon by <a href=\"None\">Text</a></historySource>")},
             Case{"ICONCREDIT", "https://cc.org",
                  row("<historyLicense>Icon is available under the <a "
                      "href=\"https://cc.org\">Text</a></historyLicense>")},
             Case{"Titles", "https://w.org", {}},
         }) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.address);
        EXPECT_EQ(linesOf([&] { IWAddHistoryDetails(c.kind, "Text", c.address); }), c.lines);
    }
    EXPECT_EQ(linesOf([] { IWAddHistoryDetails("Title", "", ""); })[5],
              "<td class=\"specValueHistory\"><historySource>History by <a "
              "href=\"\"></a></historySource></td>");
    EXPECT_EQ(linesOf([] {
                  IWAddHistoryPhotoCredit("imagecreditandsource", "CC BY 2.0", "https://l",
                                          "https://s");
              }),
              row("<historyLicense><a href=\"https://s\"> Photo</a> is available under the <a "
                  "href=\"https://l\">CC BY 2.0</a></historyLicense>"));
    EXPECT_TRUE(linesOf([] { IWAddHistoryPhotoCredit("ImageCredit", "CC", "l", "s"); }).isEmpty());
}

}  // namespace

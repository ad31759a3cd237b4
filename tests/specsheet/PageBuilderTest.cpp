/*
 * Builds information pages from small catalogue and history documents and checks them against
 * golden files or lists of lines. IWBuildModel returns only success or failure; the page text
 * travels through the handover file, from which pageText takes it straight after the build.
 * Records and global switches must therefore be in place before a build starts. A record is
 * addressed by category and position, so the first one added to a category has index 0.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "SheetFixture.h"
#include "specsheet/PageBuilder.h"
#include "specsheet/PageHandover.h"
#include "specsheet/PageStream.h"
#include "store/EditionFlag.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using InfoWindowMethods::IWBuildModel;

// A page without any section still has its container, its table and two empty cells. Tests compare
// the whole list, so it must match the builder's output line for line.
const QStringList kEmptyPage = {"<div id=\"infowindow\" class=\"panel\">",
                                "<table class=\"specTable\">",
                                "<tr>",
                                "<tr>",
                                "<td></td>",
                                "<td></td>",
                                "</tr>",
                                "</table>",
                                "</div>"};

class PageBuilderTest : public sheettest::SheetFixture {
  protected:
    // A typical iMac: overview fields with status, price and colours, a processor with
    // benchmark scores, a history with its picture and credits, and a project name.
    plistDict* addTypicalMac() {
        plistDict* record = addModel(
            "iMacs", {{"UUID", "6F1D3C1A-0000-4000-8000-000000000001"},
                      {"ModelName", "iMac G3 (Bondi Blue)"},
                      {"Introduction", "August 15, 1998"},
                      {"Discontinued", "January 5, 1999"},
                      {"MachID", "iMac,1"},
                      {"FamilyNumber", "M4984"},
                      {"PurchasePriceUSD", "$1,299"},
                      {"SupportStatus", "Vintage"},
                      {"Colors", "Bondi Blue"},
                      {"DimensionsUS", "38.1 lbs<br>15.8 x 15.2 x 17.6 in."},
                      {"DimensionsMetric", "17.3 kg<br>40.1 x 38.6 x 44.7 cm"},
                      {"Processor", "PowerPC 750 (G3)"},
                      {"ProcessorSpeed", "233 MHz"},
                      {"Cache", "32 KB L1, 512 KB L2"},
                      {"HardDrive", "4 GB"},
                      {"Media", "24x CD-ROM"},
                      {"StandardPeripherals", "USB keyboard and mouse"},
                      {"Image", "iMacG3.png"},
                      {"ImageCredit", "Ann Example"},
                      {"ImageCreditURL", "https://example.org/ann"},
                      {"ImageCreditLicense", "CC BY-SA 2.0"},
                      {"ImageCreditLicenseURL", "https://creativecommons.org/licenses/by-sa/2.0/"},
                      {"ImageSourceURL", "https://example.org/photo"},
                      {"Codename", "C1"},
                      {"Tagline", "Yum."}});
        record->child("PerformanceResults")->SetString("Scores6", "1");
        record->AddArray("ColorValue");
        // The record stores only the key "bondi"; the colour's hex value and display name come
        // from the ColorDetails entry with the same key, which has to exist under exactly that
        // name.
        record->child("ColorValue")->AppendString("bondi");
        plistDict* bondi =
            catalogRoot()->child("VellotrixData")->child("ColorDetails")->child("bondi");
        bondi->SetString("Value", "0095B6");
        bondi->SetString("Name", "Bondi Blue");
        // The history entry belongs to the model through the UUID, so this string must equal the
        // one in the record above.
        addHistory(
            "6F1D3C1A-0000-4000-8000-000000000001",
            {{"HistoryText", "The iMac was introduced in 1998.<br><br>It had no floppy drive."},
             {"HistoryTextCredit", "Wikipedia"},
             {"HistoryTextCreditURL", "https://en.wikipedia.org/wiki/IMac_G3"}});
        // Picture names follow the data: "Vintage" is the record's SupportStatus, "iMacG3.png" its
        // Image, and USD the currency of its price.
        addPicture("SupportStatus/Vintage.png", 16, 16);
        addPicture("Flags16/USD.png", 16, 16);
        addPicture("iMacG3.png", 240, 240);
        return record;
    }

    // The page with the pictures' folder written as "IMAGES".
    QString pageText(const QString& segment) {
        // A failed build does not stop here, because EXPECT_TRUE is not fatal and this function
        // returns a value; the missing page then becomes an empty string and the comparison fails
        // too. Replacing the folder's URL keeps the golden files independent of where the pictures
        // lie.
        EXPECT_TRUE(IWBuildModel("iMacs", 0, segment));
        return specsheet::TakePageHandover().value_or(QString()).replace(
            QUrl::fromLocalFile(imagesFolder()).toString(), "IMAGES");
    }
};

TEST_F(PageBuilderTest, GoldenMacPages) {
    // This switch is global, so it is set here rather than left at whatever value an earlier test
    // gave it.
    InfoWindowMethods::VellotrixMAS = false;
    addTypicalMac();
    sheettest::expectGolden(pageText("General"), "MacGeneral.html");
    sheettest::expectGolden(pageText("History"), "MacHistory.html");
}

TEST_F(PageBuilderTest, EmptyPages) {
    // The record has both an overview value and a history, so an empty page below is due to the
    // category, index or segment asked for and not to a lack of data.
    addModel("iMacs", {{"UUID", "U"}, {"Introduction", "1998"}});
    addHistory("U", {{"HistoryText", "Story"}});
    struct Case {
        const char* category;
        qint64 index;
        const char* segment;
    };
    // With one iMac in the catalogue, index 1 is just past the end and -1 just before the start.
    // "Chip and Memory" is a caption that other categories know but iMacs do not.
    for (const Case& c :
         {Case{"", 0, "General"}, Case{"Newtons2", 0, "General"}, Case{"iMacs", 0, ""},
          Case{"iMacs", 0, "Chip and Memory"}, Case{"iMacs", 1, "General"},
          Case{"iMacs", -1, "History"}, Case{"Displays", 0, "General"}}) {
        SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.index) + " " + c.segment);
        EXPECT_EQ(builtPage(c.category, c.index, c.segment), kEmptyPage);
    }
    // The same request first gives a filled page and then, once the history document is gone, the
    // empty one.
    EXPECT_NE(builtPage("iMacs", 0, "History"), kEmptyPage);
    withoutHistoryDocument();
    EXPECT_EQ(builtPage("iMacs", 0, "History"), kEmptyPage);
    // Asking for an unknown category must not create it in the catalogue as a side effect.
    EXPECT_FALSE(catalogRoot()->Exists("Newtons2"));
}

TEST_F(PageBuilderTest, EveryPageStartsWithAPlainRow) {
    addModel("iMacs", {{"Introduction", "1998"}});
    InfoWindowMethods::RowBackground = true;
    EXPECT_EQ(builtPage("iMacs", 0, "General").mid(15, 2),
              QStringList({"<tr>", "<th scope=\"row\" class=\"specDescription\">Introduced</th>"}));
    EXPECT_EQ(InfoWindowMethods::iPhoneExportText, nullptr);
}

TEST_F(PageBuilderTest, BuildingChangesNoDocumentButThePreferences) {
    plistDict* record = addTypicalMac();
    // The counts are taken before the builds, so a key created merely by reading a missing field
    // would show up as a difference.
    const qint64 keys = record->count();
    for (const char* segment :
         {"General", "Software", "Memory and Graphics", "Connections", "History"}) {
        EXPECT_TRUE(IWBuildModel("iMacs", 0, segment));
    }
    EXPECT_EQ(record->count(), keys);
    EXPECT_EQ(historyRoot()->child("Index")->count(), 1);
    // Units and Currency are the exception: building fills in these defaults in the preferences.
    EXPECT_EQ(preferences()->GetValue("Units"), "US");
    EXPECT_EQ(preferences()->GetValue("Currency"), "USD");
}

TEST_F(PageBuilderTest, AFailedWriteIsReported) {
    addModel("iMacs", {{"Introduction", "1998"}});
    // A folder at the handover file's path makes it impossible to open that path as a file, which
    // forces the write to fail.
    ASSERT_TRUE(QDir().mkpath(specsheet::PageHandoverFile()));
    EXPECT_FALSE(IWBuildModel("iMacs", 0, "General"));
    // The failed write must leave whatever stands at the path in place.
    EXPECT_TRUE(QFileInfo(specsheet::PageHandoverFile()).isDir());
    EXPECT_EQ(InfoWindowMethods::iPhoneExportText, nullptr);
}

}  // namespace

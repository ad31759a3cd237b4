/*
 * Builds complete comparison pages from small hand-written catalogs and compares each with a
 * stored golden page. A test first fills the fixture's catalog and picture folder. Then pageText
 * runs the builder, which leaves its result in the page handover, and takes the page from there as
 * text. The records deliberately differ in which keys they have, so the golden pages also fix how
 * missing values are laid out. Changing a value that is shown here means changing the golden page
 * with it.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "SheetFixture.h"
#include "compare/ComparisonBuilder.h"
#include "specsheet/PageHandover.h"
#include "store/plistDict.h"

// Whole comparison pages, checked by hand.
namespace {

class GoldenComparisonPagesTest : public sheettest::SheetFixture {
  protected:
    // The page with the pictures' folder written as "IMAGES".
    QString pageText(bool forPrint, const seams::ComparedModels& models) {
        // The builder returns only success or failure; the page itself travels through the
        // handover. A failed build is reported here without ending the test, and the golden
        // comparison then runs on whatever the handover holds.
        EXPECT_TRUE(InfoWindowMethods::IWCWBuildComparison(forPrint, models));
        // An absent page becomes an empty string, so it shows up as a difference from the golden
        // page instead of as an access to an empty optional. Replacing the folder's URL keeps the
        // golden pages independent of where the test's folder lies on the machine.
        return specsheet::TakePageHandover().value_or(QString()).replace(
            QUrl::fromLocalFile(imagesFolder()).toString(), "IMAGES");
    }

    // Defines one catalog colour under VellotrixData/ColorDetails. The id is the key that
    // addColorIds writes into a model's record, so both must be spelled the same; the value is six
    // hex digits without a leading "#".
    void addColor(const char* id, const char* value, const char* name) {
        plistDict* color = catalogRoot()->child("VellotrixData")->child("ColorDetails")->child(id);
        color->SetString("Value", value);
        color->SetString("Name", name);
    }

    // Gives a model its colours as a list of ids, separate from the plain "Colors" text in the
    // same record. The array has to be added before the loop, which looks it up by name for each
    // id. The order of the ids is the order in the array.
    static void addColorIds(plistDict* record, std::initializer_list<const char*> ids) {
        record->AddArray("ColorValue");
        for (const char* id : ids) {
            record->child("ColorValue")->AppendString(id);
        }
    }
};

// Compares two models from different categories. The iMac alone has StandardPeripherals, while the
// Mac mini alone has the operating temperatures and the humidity, so the page has values with no
// counterpart on either side. Equal values, such as the processor, and differing ones, such as 8
// and 10 cores, occur as well.
TEST_F(GoldenComparisonPagesTest, TwoMacsOnScreen) {
    addColor("blue", "3366CC", "Blue");
    addColor("silver", "E3E4E5", "Silver");
    addColor("spacegray", "7D7E80", "Space Gray");
    plistDict* iMac = addModel("iMacs", {{"UUID", "1A2B3C4D-0000-4000-8000-000000000001"},
                                         {"ModelName", "iMac (24-inch, M4)"},
                                         {"AppleFileIcon", "imac-m4.png"},
                                         {"Introduction", "November 8, 2024"},
                                         {"MachID", "Mac16,2"},
                                         {"PurchasePriceUSD", "$1,299"},
                                         {"SupportStatus", "Supported"},
                                         {"Colors", "Blue, Silver"},
                                         {"DimensionsUS", "9.8 lbs"},
                                         {"DimensionsMetric", "4.44 kg"},
                                         {"Processor", "Apple M4"},
                                         {"ProcessorCores", "8"},
                                         {"HardDrive", "256 GB SSD"},
                                         {"StandardPeripherals", "Magic Keyboard"},
                                         {"OriginalMacOS", "macOS 15.1"},
                                         {"RAMLogicBoard", "16 GB"},
                                         {"Bluetooth", "5.3"},
                                         {"ENERGYSTAR", "Yes"}});
    // These ids match the "Blue, Silver" text of the record. Neither model lists "spacegray", so
    // the catalog holds one colour more than the compared models use.
    addColorIds(iMac, {"blue", "silver"});
    plistDict* mini = addModel("Macminis", {{"UUID", "1A2B3C4D-0000-4000-8000-000000000002"},
                                            {"ModelName", "Mac mini (M4)"},
                                            {"AppleFileIcon", "mac-mini-m4.png"},
                                            {"Introduction", "November 8, 2024"},
                                            {"MachID", "Mac16,10"},
                                            {"PurchasePriceUSD", "$599"},
                                            {"SupportStatus", "supported"},
                                            {"Colors", "Silver"},
                                            {"DimensionsUS", "1.5 lbs"},
                                            {"DimensionsMetric", "0.67 kg"},
                                            {"Processor", "Apple M4"},
                                            {"ProcessorCores", "10"},
                                            {"HardDrive", "256 GB SSD"},
                                            {"OriginalMacOS", "macOS 15.1"},
                                            {"RAMLogicBoard", "16 GB"},
                                            {"Bluetooth", "5.3"},
                                            {"ENERGYSTAR", "Yes"},
                                            {"OpTempUS", "50° to 95° F"},
                                            {"OpTempMetric", "10° to 35° C"},
                                            {"Humidity", "5% to 90%"}});
    addColorIds(mini, {"silver"});
    addPicture("Models64/imac-m4.png", 64, 64);
    addPicture("Models64/mac-mini-m4.png", 64, 64);
    // The two records spell their support status "Supported" and "supported". A picture is added
    // under each spelling, so that both names can be found on a file system that tells letter case
    // apart.
    addPicture("SupportStatus/Supported.png", 16, 16);
    addPicture("SupportStatus/supported.png", 16, 16);
    addPicture("Flags32/USD.png", 32, 32);
    // Each entry is a category and a position within it; 0 is the model this test added to that
    // category. The order of the entries is the order in which the models are handed to the
    // builder.
    sheettest::expectGolden(pageText(false, {{"iMacs", 0}, {"Macminis", 0}}), "TwoMacs.html",
                            "compare");
}

// Covers the print variant with a single model, so nothing stands beside it. Unlike the Macs, this
// record has a Discontinued date and a Capacity, but no MachID and no ColorValue list: its colours
// exist only as the text "Black, White".
TEST_F(GoldenComparisonPagesTest, OneIPodForPrint) {
    addModel("iPods", {{"UUID", "5E6F7A8B-0000-4000-8000-000000000003"},
                       {"ModelName", "iPod touch (4th generation)"},
                       {"AppleFileIcon", "iPod touch 4.png"},
                       {"Introduction", "September 1, 2010"},
                       {"Discontinued", "May 30, 2013"},
                       {"PurchasePriceUSD", "$229"},
                       {"SupportStatus", "Obsolete"},
                       {"Colors", "Black, White"},
                       {"DimensionsUS", "3.56 ounces"},
                       {"DimensionsMetric", "101 g"},
                       {"Capacity", "8, 32, 64 GB"},
                       {"Processor", "Apple A4"},
                       {"RAMLogicBoard", "256 MB"},
                       {"AirPort", "802.11b/g/n"},
                       {"BatteryLife", "Up to 40 hours audio"}});
    // The file name contains spaces, as does the record's AppleFileIcon, so the page must refer to
    // a picture whose name cannot stand unencoded in a URL.
    addPicture("Models64/iPod touch 4.png", 64, 64);
    addPicture("SupportStatus/Obsolete.png", 16, 16);
    addPicture("Flags32/USD.png", 32, 32);
    sheettest::expectGolden(pageText(true, {{"iPods", 0}}), "PrintedIPod.html", "compare");
}

}  // namespace

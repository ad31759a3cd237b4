/*
 * Builds whole pages from one record each and compares them with stored HTML files. A test adds
 * the record and its pictures, then pageText builds the page and takes it from the handover. Since
 * the comparison covers the full text, a change in the order, wording or markup of these pages
 * shows up here.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "SheetFixture.h"
#include "specsheet/PageBuilder.h"
#include "specsheet/PageHandover.h"
#include "store/plistDict.h"

// Whole pages of two groups with optional sections, checked by hand.
namespace {

class GoldenLayoutPagesTest : public sheettest::SheetFixture {
  protected:
    // The page with the pictures' folder written as "IMAGES".
    QString pageText(const QString& category, const QString& segment) {
        // A failed build is reported without stopping: the missing page becomes an empty text,
        // which the comparison then receives. Index 0 is fixed, so the record under test has to be
        // the first of its category.
        EXPECT_TRUE(InfoWindowMethods::IWBuildModel(category, 0, segment));
        // The folder's address depends on where the test runs, so it is replaced by a fixed word
        // before the page is compared with a stored file.
        return specsheet::TakePageHandover().value_or(QString()).replace(
            QUrl::fromLocalFile(imagesFolder()).toString(), "IMAGES");
    }

    // Appends one version at the end, so the array keeps the order of the calls.
    static void addVersion(plistDict* versions, const char* name, const char* build,
                           const char* date) {
        versions->AppendDict();
        plistDict* version = versions->index(versions->count() - 1);
        version->SetString("Name", name);
        version->SetString("Build", build);
        version->SetString("ReleaseDate", date);
    }
};

TEST_F(GoldenLayoutPagesTest, MacOSGeneralWithVersionsTable) {
    plistDict* record =
        addModel("MacOS", {{"UUID", "0B6A2C53-0000-4000-8000-000000000002"},
                           {"ModelName", "Mac OS 9"},
                           {"TemplateFile", "spectemplate-software-macos.xml"},
                           {"Introduction", "October 23, 1999"},
                           {"FamilyNumber", "M7844Z/A"},
                           {"PurchasePriceUSD", "$99"},
                           {"SystemRequirements", "PowerPC processor, 32 MB of memory"},
                           {"MacOSMedia", "CD-ROM"},
                           {"ProcessorArchitectureSupport", "PowerPC"},
                           {"AppArchitectureSupport", "PowerPC, 68k (emulated)"},
                           {"MacOSVersions", "9.0 to 9.2.2"}});
    // The array has to exist before child() can fetch it for the three versions.
    record->AddArray("MinorVersions");
    plistDict* versions = record->child("MinorVersions");
    addVersion(versions, "9.0", "AGY", "October 23, 1999");
    addVersion(versions, "9.1", "AGZ", "January 9, 2001");
    addVersion(versions, "9.2.2", "CT", "December 5, 2001");
    // The picture is put in place before pageText runs, so that it is there while the page is
    // built.
    addPicture("Flags16/USD.png", 16, 16);
    sheettest::expectGolden(pageText("MacOS", "General"), "MacOSGeneral.html");
}

// The record belongs to the Speakers category and names an AirPods template. Its sensors value
// holds a line break tag, so the stored page also fixes how markup inside a value comes out.
TEST_F(GoldenLayoutPagesTest, AirPodsGeneral) {
    addModel("Speakers", {{"UUID", "2D7E8F90-0000-4000-8000-000000000003"},
                          {"ModelName", "AirPods Pro"},
                          {"TemplateFile", "spectemplate-airpods.xml"},
                          {"Type", "Wireless earphones"},
                          {"Introduction", "October 30, 2019"},
                          {"MachID", "AirPods2,2"},
                          {"FamilyNumber", "A2083, A2084"},
                          {"SupportStatus", "Vintage"},
                          {"PurchasePriceUSD", "$249"},
                          {"DimensionsUS", "0.19 ounce each"},
                          {"DimensionsMetric", "5.4 g each"},
                          {"Processor", "Apple H1"},
                          {"PhoneSensors", "Dual beamforming microphones<br>Skin-detect sensor"}});
    addPicture("SupportStatus/Vintage.png", 16, 16);
    addPicture("Flags16/USD.png", 16, 16);
    sheettest::expectGolden(pageText("Speakers", "General"), "AirPodsGeneral.html");
}

}  // namespace

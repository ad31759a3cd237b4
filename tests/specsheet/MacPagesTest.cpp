/*
 * Checks which headings and rows the Mac category pages contain, and in what order. A test adds
 * records to a category and compares the trace of a page, in which a heading starts with # and a
 * row reads as label, bar, record key. What a page contains depends on three inputs that the tests
 * vary in turn: the category, the keys present in the record, and the Units and Currency
 * preferences. Rows are traced even where the record lacks their key, so a record needs just the
 * keys that switch something on.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "store/plistDict.h"

namespace {

using sheettest::traceOf;

class MacPagesTest : public sheettest::SheetFixture {
  protected:
    // A record of the category holding every key the Mac layouts make conditional.
    void addFullRecord(const QString& category) {
        // AudioFormats opens the Media heading and AppleRepairManualURL the Repair heading. The
        // operating temperature is given in both units, so a change of the Units preference still
        // finds a value.
        addModel(category, {{"UUID", "U"},
                            {"AudioFormats", "AAC"},
                            {"AppleRepairManualURL", "https://r"},
                            {"OpTempUS", "50° to 95° F"},
                            {"OpTempMetric", "10° to 35° C"}});
    }
};

TEST_F(MacPagesTest, GeneralPageInLayoutOrder) {
    addFullRecord("iMacs");
    // The whole list is compared, so an added, missing or moved row fails here. The keys ending in
    // USD and US come from the preferences as the fixture leaves them.
    EXPECT_EQ(traceOf("iMacs", 0, "General"),
              QStringList({"# Overview",
                           "Introduced | Introduction",
                           "Discontinued | Discontinued",
                           "Model Identifier | MachID",
                           "Model Number | FamilyNumber",
                           "EMC | EMC",
                           "Order Number | OrderNumber",
                           "Initial Price | PurchasePriceUSD",
                           "Support Status | SupportStatus",
                           "Colors | Colors",
                           "Case | CaseMaterial",
                           "Rack Support | RackSupport",
                           "Mounting | MountAdapter",
                           "Weight and Dimensions | DimensionsUS",
                           "# Processor",
                           "Processor | Processor",
                           "Processor Speed | ProcessorSpeed",
                           "Maximum Processor Speed | ProcessorSpeedMax",
                           "Processor Cores | ProcessorCores",
                           "Coprocessor | Coprocessor",
                           "Neural Engine Cores | ProcessorNeuralEngineCores",
                           "Cache | Cache",
                           "Family | ProcessorFamily",
                           "Architecture | ProcessorArchitecture",
                           "Manufacturing Process | ProcessorManufactureProcess",
                           "System Bus | SystemBus",
                           "Board ID | BoardID",
                           "# Storage and Media",
                           "Storage | HardDrive",
                           "Media | Media",
                           "# Peripherals",
                           "Peripherals | StandardPeripherals"}));
}

// The records are filled alike, so differences between the pages come from the category. One flag
// covers a heading together with a row beneath it: keyboard, for instance, stands for both the
// Keyboard and Trackpad heading and the Touch ID row.
TEST_F(MacPagesTest, CategoryBlocksOfTheEighteenKeys) {
    struct Case {
        const char* category;
        bool keyboard;
        bool peripherals;
        bool sensors;
        bool temperatures;
    };
    // No category has both the keyboard and the peripherals block, and some, such as ClassicMacs
    // and Servers, have neither. Sensors occur just with a keyboard block, but not with each one:
    // iBooks has the keyboard and no sensors. macbookneo alone combines sensors with temperatures.
    const Case cases[] = {
        {"ClassicMacs", false, false, false, false},     {"eMacs", false, true, false, false},
        {"iBooks", true, false, false, false},           {"iMacs", false, true, false, false},
        {"MacStudios", false, true, false, true},        {"MacBookPros", true, false, true, false},
        {"MacBooks", true, false, true, false},          {"MacBookAir", true, false, true, false},
        {"macbookneo", true, false, true, true},         {"Macminis", false, true, false, true},
        {"MacPros", false, true, false, false},          {"Performas", false, false, false, false},
        {"PowerBookGSeries", true, false, false, false}, {"PowerBooks", true, false, false, false},
        {"PowerMacGSeries", false, true, false, false},  {"PowerMacs", false, false, false, false},
        {"Servers", false, false, false, false},         {"XSERVES", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        addFullRecord(c.category);
        const QStringList general = traceOf(c.category, 0, "General");
        const QStringList connections = traceOf(c.category, 0, "Connections");
        EXPECT_EQ(general.contains("# Keyboard and Trackpad"), c.keyboard);
        EXPECT_EQ(general.contains("Touch ID | TouchID"), c.keyboard);
        EXPECT_EQ(general.contains("# Peripherals"), c.peripherals);
        EXPECT_EQ(connections.contains("# Sensors"), c.sensors);
        EXPECT_EQ(connections.contains("Liquid Sensor | LSI"), c.sensors);
        // The record holds OpTempUS in each category, so a missing row here shows that the
        // category suppresses it.
        EXPECT_EQ(connections.contains("Operating Temperature | OpTempUS"), c.temperatures);
        EXPECT_EQ(connections.contains("Relative Humidity | Humidity"), c.temperatures);
    }
}

TEST_F(MacPagesTest, UnitsChooseThePairedKeys) {
    addFullRecord("Macminis");
    // Three of the four rows switch between a US and a metric key. Humidity has one key for both
    // units.
    const QStringList us = {
        "Operating Temperature | OpTempUS", "Nonoperating Temperature | NonOpTempUS",
        "Relative Humidity | Humidity", "Maximum Operating Altitude | AltitudeUS"};
    const QStringList metric = {
        "Operating Temperature | OpTempMetric", "Nonoperating Temperature | NonOpTempMetric",
        "Relative Humidity | Humidity", "Maximum Operating Altitude | AltitudeMetric"};
    // The temperature rows close the Connections page of this category, so the tail of the trace
    // isolates them.
    auto lastFour = [](const QStringList& trace) { return trace.mid(trace.size() - 4); };
    EXPECT_EQ(lastFour(traceOf("Macminis", 0, "Connections")), us);
    // The preference reads US although the test has not set it, which is why the first trace uses
    // the US keys.
    EXPECT_EQ(preferences()->GetValue("Units"), "US");
    // Anything here other than US gives metric keys, including the value with a trailing space, so
    // the setting is not trimmed before it is compared.
    for (const char* units : {"ME", "Metric", "us "}) {
        SCOPED_TRACE(units);
        preferences()->SetString("Units", units);
        EXPECT_EQ(lastFour(traceOf("Macminis", 0, "Connections")), metric);
        EXPECT_TRUE(
            traceOf("Macminis", 0, "General").contains("Weight and Dimensions | DimensionsMetric"));
    }
    // Lowercase us selects the US keys again, which shows that case is ignored and that an earlier
    // metric page leaves nothing behind.
    preferences()->SetString("Units", "us");
    EXPECT_TRUE(traceOf("Macminis", 0, "General").contains("Weight and Dimensions | DimensionsUS"));
}

TEST_F(MacPagesTest, ConditionalHeadingsFollowTheRecord) {
    addFullRecord("iMacs");
    // This second record, at index 1, has VideoFormats but neither AudioFormats nor a repair
    // manual.
    addModel("iMacs", {{"VideoFormats", "H.264"}});
    EXPECT_EQ(traceOf("iMacs", 0, "Software").mid(10, 4),
              QStringList({"# Media", "Audio Formats | AudioFormats",
                           "Video Formats | VideoFormats", "# Firmware"}));
    // VideoFormats alone does not open the Media section. Bundled Software is followed directly by
    // Firmware, whereas with AudioFormats both format rows appear, even for a record without
    // VideoFormats.
    EXPECT_EQ(traceOf("iMacs", 1, "Software").mid(9, 2),
              QStringList({"Bundled Software | BundledSoftware", "# Firmware"}));

    const QStringList withManual = traceOf("iMacs", 0, "Connections");
    // Positions are taken relative to the heading, so rows added further up the page do not
    // disturb the check.
    const qsizetype repair = withManual.indexOf("# Repair");
    EXPECT_EQ(withManual[repair - 1], "Liquid Cooling | LiquidCoolingSystem");
    EXPECT_EQ(withManual.mid(repair, 3),
              QStringList({"# Repair", "Repair Manual | AppleRepairManualURL", "# Environmental"}));
    const QStringList withoutManual = traceOf("iMacs", 1, "Connections");
    // Without the manual the heading goes together with its row, and Environmental moves up to
    // follow Liquid Cooling.
    EXPECT_FALSE(withoutManual.contains("# Repair"));
    EXPECT_EQ(withoutManual[withoutManual.indexOf("# Environmental") - 1],
              "Liquid Cooling | LiquidCoolingSystem");
    EXPECT_TRUE(withoutManual.contains("# Expansion"));
}

TEST_F(MacPagesTest, CaptionsInAnyCase) {
    addFullRecord("iMacs");
    EXPECT_EQ(traceOf("iMacs", 0, "general"), traceOf("iMacs", 0, "General"));
    // The category key is matched without regard to case too, and the longer caption leads to the
    // same page as Connections.
    EXPECT_EQ(traceOf("IMACS", 0, "connections and expansion"), traceOf("iMacs", 0, "Connections"));
    EXPECT_EQ(traceOf("iMacs", 0, "MEMORY AND GRAPHICS").first(), "# Memory");
    // An unknown or empty caption gives an empty trace, not a fallback page.
    EXPECT_TRUE(traceOf("iMacs", 0, "Chip and Memory").isEmpty());
    EXPECT_TRUE(traceOf("iMacs", 0, "").isEmpty());
}

TEST_F(MacPagesTest, PriceKeyFollowsTheCurrency) {
    addFullRecord("iMacs");
    struct Case {
        const char* currency;
        const char* key;
    };
    // A lowercase code is accepted and yields the uppercase key, as gbp gives PurchasePriceGBP.
    // The unsupported BTC keeps the row but leaves its key empty.
    for (const Case& c :
         {Case{"gbp", "PurchasePriceGBP"}, Case{"CHF", "PurchasePriceCHF"}, Case{"BTC", ""}}) {
        SCOPED_TRACE(c.currency);
        preferences()->SetString("Currency", c.currency);
        // Index 7 is the price row: the Overview heading is 0, and Introduced to Order Number take
        // 1 to 6.
        EXPECT_EQ(traceOf("iMacs", 0, "General")[7], QString("Initial Price | ") + c.key);
    }
}

}  // namespace

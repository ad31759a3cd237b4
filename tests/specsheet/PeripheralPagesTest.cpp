/*
 * Checks which sections and rows the peripheral categories put on each page, without looking at
 * HTML. traceOf runs one page for the record at a given position and returns its lines in order,
 * headings as "# Name" and rows as "Label | Field"; headingsOf and sectionOf reduce that list to
 * the headings or to one section. Rows are generally listed even when the record has no value, so
 * a trace shows what a sheet asks for. Records stay in the catalogue during a test, so the index
 * passed to traceOf must keep step with the calls to addModel.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "store/plistDict.h"

// The printer, TV, home view, base station, camera, scanner, speaker, accessory, component
// and modem pages.
namespace {

using sheettest::headingsOf;
using sheettest::sectionOf;
using sheettest::traceOf;

using PeripheralPagesTest = sheettest::SheetFixture;

TEST_F(PeripheralPagesTest, PrinterEnvironmentalByEitherField) {
    struct Case {
        sheettest::Fields fields;
        QStringList environmental;
    };
    // Either field is enough to open the section, and then both rows are written. The Battery
    // value in the last record opens nothing.
    const Case cases[] = {
        {{{"AcousticalPerformance", "40 dB"}},
         {"# Environmental", "Power Consumption | PowerConsumption",
          "Acoustical Performance | AcousticalPerformance"}},
        {{{"PowerConsumption", "30 W"}},
         {"# Environmental", "Power Consumption | PowerConsumption",
          "Acoustical Performance | AcousticalPerformance"}},
        {{{"Battery", "None"}}, {}},
    };
    // Counts up with each added record, so that every round reads the record it has just added.
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        addModel("Printers", c.fields);
        const QStringList trace = traceOf("Printers", index++, "Connections");
        EXPECT_EQ(sectionOf(trace, "Environmental"), c.environmental);
        if (c.environmental.isEmpty()) {
            // With the section left out, the power rows must be the end of the page, with no stray
            // heading after them.
            EXPECT_EQ(trace.last(), "Maximum Continuous Power | MaxWatts");
        }
    }
    // After three rounds the index is 3, which is the position of this record.
    addModel("Printers", {{"MachID", "P1"}, {"EMC", "1"}});
    const QStringList general = traceOf("Printers", index, "General");
    // The record has values for both fields, so their absence shows that the printer sheet never
    // asks for them.
    EXPECT_FALSE(general.contains("Model Identifier | MachID"));
    EXPECT_FALSE(general.contains("EMC | EMC"));
    EXPECT_EQ(headingsOf(general), QStringList({"Overview", "Printer", "Storage"}));
    EXPECT_TRUE(traceOf("Printers", index, "Software").isEmpty());
}

TEST_F(PeripheralPagesTest, AppleTVsAndHomeViewsDiffer) {
    // Empty records are enough here, because these sections depend on the category and not on the
    // values.
    addModel("AppleTVs", {});
    addModel("AppleHomeViews", {});
    struct Case {
        const char* caption;
        QStringList tv;
        QStringList homeView;
    };
    // The lower-case "chip and memory" shows that captions are matched in any case. The last two
    // captions give no page for either category, although the home view has a Display section on
    // its General page.
    const Case cases[] = {
        {"General",
         {"Overview", "Storage", "Peripherals"},
         {"Overview", "Display", "Camera", "Input"}},
        {"Software", {"Software", "Media"}, {"Software"}},
        {"chip and memory",
         {"Processor", "Memory", "Graphics"},
         {"Processor", "Memory", "Graphics"}},
        {"Connections",
         {"Connections", "Power", "Environmental"},
         {"Connections", "Sensors", "Power", "Environmental"}},
        {"Display", {}, {}},
        {"Memory and Graphics", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(headingsOf(traceOf("AppleTVs", 0, c.caption)), c.tv);
        EXPECT_EQ(headingsOf(traceOf("AppleHomeViews", 0, c.caption)), c.homeView);
    }
    const QStringList tvConnections = traceOf("AppleTVs", 0, "Connections");
    EXPECT_EQ(sectionOf(tvConnections, "Power"), QStringList({"# Power", "Power | Power"}));
    // Element 0 of a section is its heading, so element 1 is the first row.
    EXPECT_EQ(sectionOf(tvConnections, "Environmental")[1], "ENERGY STAR | ENERGYSTAR");
    // Both categories have a Power heading but fill it with different rows, which the comparison
    // of headings alone would not show.
    EXPECT_EQ(sectionOf(traceOf("AppleHomeViews", 0, "Connections"), "Power"),
              QStringList({"# Power", "Power Source | PowerSource", "Line Voltage | LineVoltage"}));
    EXPECT_TRUE(traceOf("AppleHomeViews", 0, "General").contains("Mounting | MountAdapter"));
    // The Memory headings look the same for both, yet only the home view has the bandwidth row.
    EXPECT_TRUE(traceOf("AppleHomeViews", 0, "Chip and Memory")
                    .contains("Memory Bandwidth | RAMBandwidth"));
    EXPECT_FALSE(
        traceOf("AppleTVs", 0, "Chip and Memory").contains("Memory Bandwidth | RAMBandwidth"));
}

TEST_F(PeripheralPagesTest, BaseStationCameraAndScannerCaptions) {
    // Colors and MachID are filled so that the checks further down prove the sheet leaves them
    // out, rather than that there was nothing to show.
    addModel("WiFiBaseStations", {{"Colors", "White"}, {"MachID", "A1"}});
    addModel("Cameras", {});
    addModel("Scanners", {});
    struct Case {
        const char* category;
        const char* caption;
        QStringList headings;
    };
    // Each category knows its own set of captions: "CAMERA" works for cameras in any case, while
    // the same caption gives nothing for a scanner.
    const Case cases[] = {
        {"WiFiBaseStations", "General", {"Overview", "Wireless"}},
        {"WiFiBaseStations", "Connections", {"Connections"}},
        {"WiFiBaseStations", "Software", {}},
        {"WiFiBaseStations", "Chip and Memory", {}},
        {"Cameras", "General", {"Overview", "Storage"}},
        {"Cameras", "CAMERA", {"Camera", "Media"}},
        {"Cameras", "Connections", {"Connections", "Power"}},
        {"Cameras", "Software", {}},
        {"Scanners", "General", {"Overview", "Scanner"}},
        {"Scanners", "Software", {"Software"}},
        {"Scanners", "Connections", {"Connections", "Power"}},
        {"Scanners", "Camera", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.caption);
        EXPECT_EQ(headingsOf(traceOf(c.category, 0, c.caption)), c.headings);
    }
    const QStringList base = traceOf("WiFiBaseStations", 0, "General");
    EXPECT_FALSE(base.contains("Colors | Colors"));
    EXPECT_FALSE(base.contains("Model Identifier | MachID"));
    // The field key really is spelled WirelessDateRate, unlike the label, and the trace shows the
    // key as the sheet uses it.
    EXPECT_TRUE(base.contains("Wireless Data Rate | WirelessDateRate"));
    const QStringList camera = traceOf("Cameras", 0, "General");
    // Checks that the two rows are direct neighbours, so nothing may be inserted between them.
    EXPECT_EQ(camera.indexOf("System Requirements | SystemRequirements") + 1,
              camera.indexOf("Weight and Dimensions | DimensionsUS"));
}

TEST_F(PeripheralPagesTest, SpeakerGeneralBlocks) {
    struct Case {
        const char* templateFile;
        const char* type;
        QStringList afterOverview;
    };
    const QStringList speaker = {"# Speaker", "Type | Type",
                                 "Frequency Response | FrequencyResponse",
                                 "Sound Pressure Level | SPL"};
    const QStringList input = {"# Input", "Input Method | InputMethod"};
    // The template file is looked at first, in any case and as a whole name. If it has no block of
    // its own, the type decides: "Speaker system" gives the Speaker block, an empty or missing
    // type gives Input. The name ending in ".xml.old" therefore falls through to the type instead
    // of getting the HomePod block, and a microphone gets its block even with an empty type.
    const Case cases[] = {
        {"spectemplate-microphone.xml",
         "",
         {"# Microphone", "Type | Type", "Signal Level | MicSignalLevel",
          "Sensitivity | MicSensitivity",
          "Directional Characteristics | MicDirectionCharacteristics",
          "Maximum Sound Input | MicMaxSoundIn", "Signal to Noise | MicSignalNoiseRatio"}},
        {"SPECTEMPLATE-AIRPODS.XML",
         "Earphones",
         {"# Chip", "Processor | Processor", "# Sensors", "Sensors | PhoneSensors"}},
        {"spectemplate-homepod.xml",
         "Smart speaker",
         {"# Input", "Input Method | InputMethod", "# Storage", "Capacity | Capacity"}},
        {"spectemplate-speaker.xml", "Speaker system", speaker},
        {"spectemplate-homepod.xml.old", "Speaker system", speaker},
        {nullptr, "Speaker system", speaker},
        {"spectemplate-speaker.xml", "", input},
        {nullptr, nullptr, input},
    };
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        plistDict* record = addModel("Speakers", {});
        // A nullptr leaves the field out altogether, which is a different input from an empty
        // string.
        if (c.templateFile != nullptr) {
            record->SetString("TemplateFile", c.templateFile);
        }
        if (c.type != nullptr) {
            record->SetString("Type", c.type);
        }
        // Taken after the fields are set and before the page is traced, so the check below catches
        // a missing TemplateFile or Type being created by the lookup.
        const qint64 keys = record->count();
        const QStringList trace = traceOf("Speakers", index++, "General");
        // Takes everything after the last overview row, so surplus rows at the end fail too. If
        // that row were missing, indexOf would give -1 and the whole trace would be compared,
        // which also fails.
        EXPECT_EQ(trace.mid(trace.indexOf("System Requirements | SystemRequirements") + 1),
                  c.afterOverview);
        EXPECT_EQ(record->count(), keys);
    }
}

TEST_F(PeripheralPagesTest, WaterResistanceOnlyForTwoAirPods) {
    struct Case {
        const char* name;
        bool environmental;
    };
    // The whole name is compared, in any case. "AirPods Pro (2nd generation)" starts with a name
    // that matches but is not equal to it, so it gets no section.
    const Case cases[] = {{"AirPods Pro", true},
                          {"airpods (3RD GENERATION)", true},
                          {"AirPods Pro (2nd generation)", false},
                          {"AirPods", false},
                          {nullptr, false}};
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "no name");
        // No WaterResistance value is set in any round: the name alone decides whether the section
        // appears.
        plistDict* record = addModel("Speakers", {});
        if (c.name != nullptr) {
            record->SetString("ModelName", c.name);
        }
        const QStringList trace = traceOf("Speakers", index++, "Connections");
        EXPECT_EQ(sectionOf(trace, "Environmental"),
                  c.environmental
                      ? QStringList({"# Environmental", "Water Resistance | WaterResistance"})
                      : QStringList());
        if (!c.environmental) {
            // Without the section, the page must end with the last power row.
            EXPECT_EQ(trace.last(), "Line Voltage | LineVoltage");
        }
    }
    EXPECT_TRUE(traceOf("Speakers", 0, "Display").isEmpty());
}

TEST_F(PeripheralPagesTest, AccessoryTemplateTable) {
    struct Case {
        const char* templateFile;
        QStringList afterOverview;
    };
    // These rows follow for every template below, because each record has a TotalKeys value; the
    // two button rows come with the Buttons value in the same way.
    const QStringList keys = {"Total Keys | TotalKeys",
                              "Alphanumeric and Punctuation Keys | AlphaKeys",
                              "Numeric Keypad Keys | NumericKeys",
                              "Navigation Keys | CursorKeys",
                              "Control and Modifier Keys | ControlModifierKeys",
                              "Action Keys | ActionKeys",
                              "Special Keys | SpecialKeys"};
    const QStringList buttons = {"Tracking | Tracking", "Buttons | Buttons"};
    // The first three templates have no heading of their own, so their rows continue the overview.
    // The next four open with their own sections. Any other name, and an empty one, falls back to
    // a plain Input heading.
    const Case cases[] = {
        {"spectemplate-apple-pencil.xml", buttons + keys},
        {"spectemplate-airtag.xml", buttons + keys},
        {"Spectemplate-Battery.xml", buttons + keys},
        {"spectemplate-cases-protection.xml",
         QStringList({"# Case", "Case | CaseMaterial"}) + buttons + keys},
        {"spectemplate-apple-dock.xml",
         QStringList({"# Accessories", "Accessories | IncludedAccessories"}) + buttons + keys},
        {"spectemplate-powerbook-duo.xml",
         QStringList({"# Processor and Graphics", "Processor | Processor",
                      "Coprocessor | Coprocessor", "Cache | Cache", "Graphics Card | GraphicsCard",
                      "Graphics Memory | GraphicsCardMem", "# Storage and Media",
                      "Storage | HardDrive", "Media | Media"}) +
             buttons + keys},
        {"SPECTEMPLATE-APPLE-GRAPHICS-TABLET.XML",
         QStringList({"# Input", "Input Method | InputMethod", "Digitizing Area | TabletArea",
                      "Resolution | ScannerResolution", "Data Transfer Rate | DataTransferRate"}) +
             buttons + keys},
        {"spectemplate-keyboard.xml", QStringList({"# Input"}) + buttons + keys},
        {"", QStringList({"# Input"}) + buttons + keys},
    };
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateFile);
        addModel("MiceAndKeyboards",
                 {{"TemplateFile", c.templateFile}, {"Buttons", "1"}, {"TotalKeys", "109"}});
        // The category is written with a small "a" here, unlike in addModel, and must still find
        // the same records.
        const QStringList trace = traceOf("MiceandKeyboards", index++, "General");
        EXPECT_EQ(trace.mid(trace.indexOf("Weight and Dimensions | DimensionsUS") + 1),
                  c.afterOverview);
    }
}

TEST_F(PeripheralPagesTest, AccessoryInputRowsByButtonsAndTotalKeys) {
    // Records 0 to 3 each differ in one respect: a Tracking value alone, Buttons alone, TotalKeys
    // alone, and TotalKeys with a template that has no Input heading.
    addModel("MiceAndKeyboards", {{"Tracking", "Optical"}});
    addModel("MiceAndKeyboards", {{"Buttons", "1"}});
    addModel("MiceAndKeyboards", {{"TotalKeys", "78"}});
    addModel("MiceAndKeyboards",
             {{"TemplateFile", "spectemplate-battery.xml"}, {"TotalKeys", "78"}});
    // Cuts off the overview, whose last row is the dimensions, and keeps all that follows.
    auto afterOverview = [](const QStringList& trace) {
        return trace.mid(trace.indexOf("Weight and Dimensions | DimensionsUS") + 1);
    };
    // A Tracking value does not bring its own row; only the heading remains.
    EXPECT_EQ(afterOverview(traceOf("MiceAndKeyboards", 0, "General")), QStringList({"# Input"}));
    // Buttons brings both rows, even though this record has no Tracking value.
    EXPECT_EQ(afterOverview(traceOf("MiceAndKeyboards", 1, "General")),
              QStringList({"# Input", "Tracking | Tracking", "Buttons | Buttons"}));
    // Only the first two lines matter: the key rows follow the heading directly, without the
    // button rows.
    EXPECT_EQ(afterOverview(traceOf("MiceAndKeyboards", 2, "General")).mid(0, 2),
              QStringList({"# Input", "Total Keys | TotalKeys"}));
    const QStringList battery = traceOf("MiceAndKeyboards", 3, "General");
    // The battery template writes no Input heading, so the key rows are expected under Overview.
    EXPECT_EQ(headingsOf(battery), QStringList({"Overview"}));
    EXPECT_TRUE(battery.contains("Total Keys | TotalKeys"));
}

TEST_F(PeripheralPagesTest, AccessoryConnectionsByTemplate) {
    struct Case {
        const char* templateFile;
        QStringList headings;
    };
    // All three records carry the same temperature and water resistance values, yet only the
    // AirTag template shows them. The template decides about the Environmental section, not the
    // data.
    const Case cases[] = {
        {"spectemplate-powerbook-duo.xml", {"Connections", "Expansion", "Power"}},
        {"SPECTEMPLATE-AIRTAG.XML", {"Connections", "Sensors", "Power", "Environmental"}},
        {"spectemplate-keyboard.xml", {"Connections", "Power"}},
    };
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateFile);
        addModel("MiceAndKeyboards", {{"TemplateFile", c.templateFile},
                                      {"OpTempUS", "32° to 95° F"},
                                      {"WaterResistance", "IP67"}});
        EXPECT_EQ(headingsOf(traceOf("MiceAndKeyboards", index++, "Connections")), c.headings);
    }
    // The records from the loop are still there, and record 1 is the AirTag. Switching to metric
    // units changes the field that is asked for, although only OpTempUS has a value; water
    // resistance has a single field for both units.
    preferences()->SetString("Units", "ME");
    EXPECT_EQ(sectionOf(traceOf("MiceAndKeyboards", 1, "Connections"), "Environmental"),
              QStringList({"# Environmental", "Operating Temperature | OpTempMetric",
                           "Water Resistance | WaterResistance"}));
    EXPECT_TRUE(traceOf("MiceAndKeyboards", 0, "Storage").isEmpty());
}

TEST_F(PeripheralPagesTest, ComponentAndModemConnections) {
    const QStringList environmentalUS = {"# Environmental", "Operating Temperature | OpTempUS",
                                         "Nonoperating Temperature | NonOpTempUS",
                                         "Relative Humidity | Humidity",
                                         "Maximum Operating Altitude | AltitudeUS"};
    // A metric temperature alone does not open the Environmental section, so nothing needs to know
    // the units yet.
    addModel("Components", {{"OpTempMetric", "10° to 35° C"}});
    traceOf("Components", 0, "Connections");
    EXPECT_FALSE(preferences()->Exists("Units"));  // read only for a section that is written
    // Removes the first record together with its category, so that the records added in the loop
    // start at index 0 again.
    catalogRoot()->Remove("Components");

    for (const char* category : {"Components", "Telecom"}) {
        SCOPED_TRACE(category);
        // Record 0 has the US temperature and record 1 only the metric one, in both categories.
        addModel(category, {{"OpTempUS", "50° to 95° F"}, {"MaxWatts", "10 W"}, {"EMC", "1"}});
        addModel(category, {{"OpTempMetric", "10° to 35° C"}});
        // The one temperature value is enough to bring all four rows, including those for which
        // the record has nothing.
        EXPECT_EQ(sectionOf(traceOf(category, 0, "Connections"), "Environmental"), environmentalUS);
        EXPECT_EQ(headingsOf(traceOf(category, 1, "Connections")).contains("Environmental"), false);
        EXPECT_TRUE(traceOf(category, 0, "Software").isEmpty());
    }
    EXPECT_EQ(headingsOf(traceOf("Components", 0, "Connections")),
              QStringList({"Connections", "Power", "Environmental"}));
    // Components drop the Power section for the record without MaxWatts, while modems keep it for
    // the same data.
    EXPECT_EQ(headingsOf(traceOf("Components", 1, "Connections")), QStringList({"Connections"}));
    EXPECT_EQ(headingsOf(traceOf("Telecom", 1, "Connections")),
              QStringList({"Connections", "Power"}));
    // Both records have an EMC value, so the difference lies in the sheets of the two categories.
    EXPECT_TRUE(traceOf("Components", 0, "General").contains("EMC | EMC"));
    EXPECT_FALSE(traceOf("Telecom", 0, "General").contains("EMC | EMC"));
    EXPECT_EQ(headingsOf(traceOf("Components", 1, "General")),
              QStringList({"Overview", "Components"}));

    // The US temperature still decides whether the section opens, even in metric units: record 0
    // has no metric value, but its section appears and asks for the metric fields. Humidity has
    // one field for both systems and stays the same.
    preferences()->SetString("Units", "ME");
    EXPECT_EQ(
        sectionOf(traceOf("Telecom", 0, "Connections"), "Environmental"),
        QStringList({"# Environmental", "Operating Temperature | OpTempMetric",
                     "Nonoperating Temperature | NonOpTempMetric", "Relative Humidity | Humidity",
                     "Maximum Operating Altitude | AltitudeMetric"}));
}

}  // namespace

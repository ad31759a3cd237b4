/*
 * Checks which sections and rows a page gets for a given category, record and caption. The trace
 * of a page is a list of lines, "# Memory" for a section and "Slots | Slots" for a row with its
 * caption and key, so the tests see the layout and not the values. headingsOf and sectionOf reduce
 * a trace to its sections or to one section's lines. Records are addressed by category and by
 * position from 0 in the order they were added, and a caption the category does not have gives an
 * empty trace.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "store/plistDict.h"

// The Apple series, display, storage, handheld, Vision Pro, watch and iPod pages.
namespace {

using sheettest::headingsOf;
using sheettest::sectionOf;
using sheettest::traceOf;

using HardwarePagesTest = sheettest::SheetFixture;

// Record 0 has the Display field and record 1 lacks it; both have TextDisplay, whose row stays
// under Graphics either way.
TEST_F(HardwarePagesTest, AppleSeriesDisplaySectionNeedsTheField) {
    addModel("AppleSeries", {{"Display", "Monochrome"}, {"TextDisplay", "40 columns"}});
    addModel("AppleSeries", {{"TextDisplay", "40 columns"}});
    EXPECT_EQ(headingsOf(traceOf("AppleSeries", 0, "Memory and Graphics")),
              QStringList({"Memory", "Display", "Graphics"}));
    EXPECT_EQ(
        sectionOf(traceOf("AppleSeries", 0, "Memory and Graphics"), "Display"),
        QStringList({"# Display", "Built-in Display | Display", "Resolutions | Resolutions"}));
    const QStringList without = traceOf("AppleSeries", 1, "Memory and Graphics");
    EXPECT_EQ(headingsOf(without), QStringList({"Memory", "Graphics"}));
    // The line just before Graphics is a row of Memory, which shows that nothing of the Display
    // section was left between them.
    EXPECT_EQ(without[without.indexOf("# Graphics") - 1], "Language Memory (ROM) | ROM");
    EXPECT_EQ(without.last(), "Text Display | TextDisplay");

    EXPECT_EQ(sectionOf(traceOf("AppleSeries", 0, "General"), "Keyboard"),
              QStringList({"# Keyboard", "Keyboard | PortableKeyboard"}));
    // The long caption and the short one in small letters lead to the same page.
    EXPECT_EQ(traceOf("AppleSeries", 0, "Connections and Expansion"),
              traceOf("AppleSeries", 0, "connections"));
    EXPECT_EQ(headingsOf(traceOf("AppleSeries", 0, "Connections")),
              QStringList({"Connections", "Expansion", "Power"}));
    for (const char* caption : {"Chip and Memory", "Display", "Camera"}) {
        EXPECT_TRUE(traceOf("AppleSeries", 0, caption).isEmpty()) << caption;
    }
}

// Every record in the loop has the sensors field, so the name alone decides. It is compared as a
// whole and without regard to case: "PRO DISPLAY xdr" counts, but the name with "(Nano-texture)"
// after it does not.
TEST_F(HardwarePagesTest, SensorsOnlyForTheProDisplayXDR) {
    struct Case {
        const char* name;
        bool sensors;
    };
    const Case cases[] = {{"Pro Display XDR", true},
                          {"PRO DISPLAY xdr", true},
                          {"Pro Display XDR (Nano-texture)", false},
                          {"Studio Display", false},
                          {nullptr, false}};
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "no name");
        plistDict* record = addModel("Displays", {{"PhoneSensors", "Ambient light"}});
        // The last case leaves the name out of the record altogether, which is not the same as
        // storing an empty one.
        if (c.name != nullptr) {
            record->SetString("ModelName", c.name);
        }
        // Each round adds one record and reads that same one, so index and record advance together
        // from 0.
        const QStringList trace = traceOf("Displays", index++, "Connections");
        const qsizetype power = trace.indexOf("# Power");
        EXPECT_EQ(trace[power - 1],
                  c.sensors ? "Sensors | PhoneSensors" : "Security Slot | SecuritySlot");
        EXPECT_EQ(trace.contains("# Sensors"), c.sensors);
    }
    // The opposite case: the right name without the sensors field. After five rounds index is 5,
    // the position of this sixth record, and the section still appears with its single row.
    addModel("Displays", {{"ModelName", "Pro Display XDR"}});
    const QStringList noField = traceOf("Displays", index, "Connections");
    EXPECT_EQ(noField.mid(noField.indexOf("# Sensors"), 3),
              QStringList({"# Sensors", "Sensors | PhoneSensors", "# Power"}));
}

// The fields whose rows must be absent are filled in, so their absence comes from the layout of
// the category and not from an empty record.
TEST_F(HardwarePagesTest, DisplayAndStorageCaptions) {
    addModel("Displays", {{"Capacity", "1 GB"}, {"RackSupport", "Yes"}});
    addModel("Storage", {{"EMC", "1234"}, {"MountAdapter", "VESA"}});
    EXPECT_EQ(headingsOf(traceOf("Displays", 0, "chip and memory")),
              QStringList({"Processor", "Memory", "Storage"}));
    EXPECT_EQ(headingsOf(traceOf("Displays", 0, "Software")),
              QStringList({"Firmware", "Versions"}));
    EXPECT_FALSE(traceOf("Displays", 0, "General").contains("Rack Support | RackSupport"));
    const QStringList storageGeneral = traceOf("Storage", 0, "General");
    EXPECT_FALSE(storageGeneral.contains("EMC | EMC"));
    EXPECT_FALSE(storageGeneral.contains("Mounting | MountAdapter"));
    EXPECT_EQ(headingsOf(traceOf("Storage", 0, "Connections")),
              QStringList({"Connections", "Power", "Environmental"}));
    for (const char* caption : {"Storage", "Memory and Graphics", "Camera"}) {
        EXPECT_TRUE(traceOf("Displays", 0, caption).isEmpty()) << caption;
    }
    // Displays and Storage accept different captions: "Software" and "Chip and Memory" give
    // sections for a display above but nothing for a storage device.
    for (const char* caption : {"Display", "Software", "Chip and Memory"}) {
        EXPECT_TRUE(traceOf("Storage", 0, caption).isEmpty()) << caption;
    }
}

// All five categories get a record with the same fields, so their traces can be compared line by
// line with that of the phone. The lower-case "ipadairs" finds the record added under "iPadAirs".
TEST_F(HardwarePagesTest, PhonesAndIPadsShareOneLayout) {
    const sheettest::Fields fields = {{"ModelName", "Any"}, {"Capacity", "64 GB"}};
    for (const char* category : {"Phones", "iPads", "iPadPros", "iPadminis", "iPadAirs"}) {
        addModel(category, fields);
    }
    for (const char* caption : {"General", "Software", "Chip and Memory", "Connections"}) {
        SCOPED_TRACE(caption);
        const QStringList phone = traceOf("Phones", 0, caption);
        // Checked first because two empty traces would also be equal, and the comparison below
        // would then prove nothing.
        EXPECT_FALSE(phone.isEmpty());
        for (const char* category : {"iPads", "iPadPros", "iPadminis", "ipadairs"}) {
            EXPECT_EQ(traceOf(category, 0, caption), phone) << category;
        }
    }
    EXPECT_EQ(headingsOf(traceOf("iPadminis", 0, "General")),
              QStringList({"Overview", "Display", "Storage", "Camera", "Input"}));
    for (const char* caption : {"Display", "Storage", "Camera", "Memory and Graphics"}) {
        EXPECT_TRUE(traceOf("Phones", 0, caption).isEmpty()) << caption;
    }
}

// Record 0 has an address, record 1 has the key with an empty text, and record 2 has no such key.
// The first two show the section and the third does not.
TEST_F(HardwarePagesTest, RepairSectionFollowsTheKeyNotItsValue) {
    addModel("Phones", {{"AppleRepairManualURL", "https://manual"}});
    addModel("Phones", {{"AppleRepairManualURL", ""}});
    addModel("Phones", {{"PowerAdapter", "20W"}});
    for (qint64 index : {0, 1}) {
        const QStringList trace = traceOf("Phones", index, "Connections");
        const qsizetype repair = trace.indexOf("# Repair");
        // Stops here if the section is missing, because the lines below use its position to reach
        // the row before it and the lines after it.
        ASSERT_GT(repair, 0) << index;
        EXPECT_EQ(trace[repair - 1], "Power Adapter | PowerAdapter");
        // Three lines from the heading on show that the section holds exactly one row and that
        // Environmental follows directly.
        EXPECT_EQ(
            trace.mid(repair, 3),
            QStringList({"# Repair", "Repair Manual | AppleRepairManualURL", "# Environmental"}));
    }
    const QStringList without = traceOf("Phones", 2, "Connections");
    EXPECT_FALSE(without.contains("# Repair"));
    EXPECT_EQ(without[without.indexOf("# Environmental") - 1], "Power Adapter | PowerAdapter");
    EXPECT_EQ(without.last(), "Water Resistance | WaterResistance");
}

// EMC, Colors and CaseMaterial are filled in but get no row on this page.
TEST_F(HardwarePagesTest, NewtonPages) {
    addModel("Newtons", {{"EMC", "1"}, {"Colors", "Black"}, {"CaseMaterial", "Plastic"}});
    const QStringList general = traceOf("Newtons", 0, "General");
    for (const char* row : {"EMC | EMC", "Colors | Colors", "Case | CaseMaterial"}) {
        EXPECT_FALSE(general.contains(row)) << row;
    }
    EXPECT_EQ(headingsOf(general), QStringList({"Overview", "Display", "Input"}));
    EXPECT_EQ(sectionOf(traceOf("Newtons", 0, "Connections"), "Expansion"),
              QStringList({"# Expansion", "Slots | Slots"}));
    EXPECT_EQ(headingsOf(traceOf("Newtons", 0, "Connections")),
              QStringList({"Connections", "Expansion", "Power", "Environmental"}));
    // Compares the complete trace, so an added row or section would fail here too.
    EXPECT_EQ(
        traceOf("Newtons", 0, "Chip and Memory"),
        QStringList({"# Processor", "Processor | Processor", "Processor Speed | ProcessorSpeed",
                     "Family | ProcessorFamily", "# Memory", "Built-in Memory | RAMLogicBoard"}));
}

// The words "iPod touch" may stand anywhere in the name and in any case, so "The IPOD TOUCH" and
// even "iPod touchscreen" count. The records are otherwise alike, with memory, graphics and
// sensors filled in for the nano and the classic as well.
TEST_F(HardwarePagesTest, IPodTouchByItsName) {
    struct Case {
        const char* name;
        bool touch;
    };
    const Case cases[] = {{"iPod touch", true},     {"iPod Touch (5th generation)", true},
                          {"The IPOD TOUCH", true}, {"iPod nano", false},
                          {"iPod classic", false},  {"iPod touchscreen", true},
                          {"iPod", false}};
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addModel("iPods", {{"ModelName", c.name},
                           {"RAMLogicBoard", "32 MB"},
                           {"GraphicsCard", "PowerVR"},
                           {"PhoneSensors", "Accelerometer"}});
        const QStringList chip = traceOf("iPods", index, "Chip and Memory");
        const QStringList connections = traceOf("iPods", index, "Connections");
        // Moves on only after both pages of this record have been read.
        ++index;
        if (c.touch) {
            EXPECT_EQ(headingsOf(chip), QStringList({"Processor", "Memory", "Graphics"}));
            EXPECT_EQ(connections[connections.indexOf("# Power") - 1], "Sensors | PhoneSensors");
        } else {
            EXPECT_EQ(headingsOf(chip), QStringList({"Processor"}));
            // The page ends with a row of the Processor section, so the filled-in memory and
            // graphics fields leave no trace.
            EXPECT_EQ(chip.last(), "Manufacturing Process | ProcessorManufactureProcess");
            EXPECT_EQ(connections[connections.indexOf("# Power") - 1], "Audio Out | SoundOut");
            EXPECT_FALSE(connections.contains("# Sensors"));
        }
    }
}

// The three categories differ in two rows: Vision Pro shows neither Colors nor Case, the watch
// shows both and the iPod shows Colors alone. Each category holds one record, hence index 0
// throughout.
TEST_F(HardwarePagesTest, OverviewRowsOfVisionProWatchAndIPod) {
    const sheettest::Fields fields = {{"Colors", "Silver"}, {"CaseMaterial", "Aluminium"}};
    struct Case {
        const char* category;
        bool colors;
        bool caseRow;
    };
    for (const Case& c : {Case{"VisionPro", false, false}, Case{"Watches", true, true},
                          Case{"iPods", true, false}}) {
        SCOPED_TRACE(c.category);
        addModel(c.category, fields);
        const QStringList general = traceOf(c.category, 0, "General");
        EXPECT_EQ(general.contains("Colors | Colors"), c.colors);
        EXPECT_EQ(general.contains("Case | CaseMaterial"), c.caseRow);
        // The long caption that works for the Apple series gives nothing for these categories.
        EXPECT_TRUE(traceOf(c.category, 0, "Connections and Expansion").isEmpty());
        EXPECT_TRUE(traceOf(c.category, 0, "Storage").isEmpty());
    }
    // The full list fixes the order of the rows as well, with both resistance rows at the end.
    EXPECT_EQ(
        sectionOf(traceOf("Watches", 0, "Connections"), "Environmental"),
        QStringList({"# Environmental", "Operating Temperature | OpTempUS",
                     "Nonoperating Temperature | NonOpTempUS", "Water Temperature | WaterTempUS",
                     "Relative Humidity | Humidity", "Maximum Operating Altitude | AltitudeUS",
                     "Water Resistance | WaterResistance", "Dust Resistance | DustResistance"}));
}

}  // namespace

// The specification sheet of speakers, earphones and microphones.
#include <array>

#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

namespace {

// Takes the "Type" field for its own section; SpeakerGeneral returns after this block, so the type
// is not shown a second time under "Speaker".
void writeMicrophone(SheetWriter& out) {
    WriteSection(out, "Microphone",
                 {{"Type", "Type"},
                  {"Signal Level", "MicSignalLevel"},
                  {"Sensitivity", "MicSensitivity"},
                  {"Directional Characteristics", "MicDirectionCharacteristics"},
                  {"Maximum Sound Input", "MicMaxSoundIn"},
                  {"Signal to Noise", "MicSignalNoiseRatio"}});
}

// The chip is the record's "Processor" field under another heading; SpeakerChipAndMemory reads the
// same field for its "Processor" section.
void writeAirPods(SheetWriter& out) {
    WriteSection(out, "Chip", {{"Processor", "Processor"}});
    WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
}

// Writes the input method itself, because the fallback that would otherwise offer it is skipped
// once a template block has matched.
void writeHomePod(SheetWriter& out) {
    WriteSection(out, "Input", {{"Input Method", "InputMethod"}});
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
}

// Links a template file name to the one function that writes the sections following the overview.
struct TemplateBlock {
    const char* templateFile;
    void (*write)(SheetWriter& out);
};

// Tested in this order against the record's TemplateFile, as a whole and ignoring case.
constexpr std::array<TemplateBlock, 3> kTemplateBlocks = {{
    {"spectemplate-microphone.xml", writeMicrophone},
    {"spectemplate-airpods.xml", writeAirPods},
    {"spectemplate-homepod.xml", writeHomePod},
}};

// Any other speaker: its sound when it has a type, else how it is controlled.
void writeSpeakerOrInput(const ModelPage& page, SheetWriter& out) {
    // A record with the type "Bookshelf", for example, gets the "Speaker" section and no input
    // method; the two sections exclude each other.
    if (!page.fieldIsEmpty(QStringLiteral("Type"))) {
        WriteSection(out, "Speaker",
                     {{"Type", "Type"},
                      {"Frequency Response", "FrequencyResponse"},
                      {"Sound Pressure Level", "SPL"}});
    } else {
        WriteSection(out, "Input", {{"Input Method", "InputMethod"}});
    }
}

// The model name decides, not the presence of the field. A name that matches neither text gets no
// "Environmental" section, so another model with a water resistance value needs its own comparison
// here.
bool isWaterResistantAirPods(const ModelPage& page) {
    return page.fieldIs(QStringLiteral("ModelName"), QStringLiteral("AirPods Pro")) ||
           page.fieldIs(QStringLiteral("ModelName"), QStringLiteral("AirPods (3rd generation)"));
}

}  // namespace

// Writes the overview for every model and then exactly one follow-up: the block of the first
// matching template file, or the speaker or input section when none matches.
void SpeakerGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Identifier", "MachID"},
                  {"Model Number", "FamilyNumber"},
                  {"EMC", "EMC"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")},
                  {"System Requirements", "SystemRequirements"}});
    for (const TemplateBlock& block : kTemplateBlocks) {
        if (page.fieldIs(QStringLiteral("TemplateFile"), QLatin1String(block.templateFile))) {
            block.write(out);
            // Returning here keeps the fallback below from adding a second "Speaker" or "Input"
            // section to a model that already has its own block.
            return;
        }
    }
    writeSpeakerOrInput(page, out);
}

// The label "Original OS" is a plain one, unlike "Maximum OS", which has its own value cell in
// RowWriter.cpp.
void SpeakerSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software", {{"Original OS", "OriginalMacOS"}});
}

// All four rows show plain text: none of the labels equals a special one, and "Processor" alone is
// not "Processor Speed".
void SpeakerChipAndMemory(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Processor",
                 {{"Processor", "Processor"},
                  {"Coprocessor", "Coprocessor"},
                  {"Manufacturing Process", "ProcessorManufactureProcess"}});
    WriteSection(out, "Memory", {{"Built-in Memory", "RAMLogicBoard"}});
}

// One list serves wired and wireless products alike; IWCreateEntry leaves out the rows whose
// fields the model lacks, so the list can be long without filling the page with empty rows.
void SpeakerConnections(const ModelPage& page, SheetWriter& out) {
    // Some labels differ from their keys, such as "AirPlay" with "AirTunes" and "Wi-Fi" with
    // "AirPort"; a caption can be reworded freely, but the key has to stay as the catalog spells
    // it.
    WriteSection(out, "Connections",
                 {{"Connection", "Connection"},
                  {"AirPlay", "AirTunes"},
                  {"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Thread", "ThreadSupport"},
                  {"Ultra Wideband", "UltraWideband"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"},
                  {"Infrared", "Infrared"}});
    WriteSection(out, "Power",
                 {{"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Power", "Power"},
                  {"Power Source", "PowerSource"},
                  {"Line Voltage", "LineVoltage"}});
    // Comes last so that the section closes the connections part, after "Power".
    if (isWaterResistantAirPods(page)) {
        WriteSection(out, "Environmental", {{"Water Resistance", "WaterResistance"}});
    }
}

}  // namespace specsheet

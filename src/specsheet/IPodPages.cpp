// The specification sheet of the iPods; an iPod touch has a few sections more.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

namespace {

// Lays out the iPod sheet in four groups of sections, with one test on the model name deciding the
// extra ones. The name has to contain "iPod touch" in any case of letters, so "iPod touch (5th
// generation)" passes, while "iPod nano" or a record without a name does not. IPodChipAndMemory
// and IPodConnections ask this test; the other two functions write the same sections for each
// model. Each function begins with a heading of its own, so its rows do not fall under the last
// heading of the function before.
bool isIPodTouch(const ModelPage& page) {
    return page.nameContains(QStringLiteral("iPod touch"));
}

}  // namespace

void IPodGeneral(const ModelPage& page, SheetWriter& out) {
    // priceKey and units run while the row list is built, before the heading is written. Neither
    // checks that the record holds the key it returns, and priceKey may return the empty text.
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
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Display",
                 {{"Display", "Display"},
                  {"Display Resolution", "PhoneScreenResolution"},
                  {"Brightness", "Brightness"},
                  {"Pixel Density", "PixelDensity"},
                  {"Pixel Pitch", "PixelPitch"}});
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
    WriteSection(out, "Controls and Accessories",
                 {{"Controls", "Controls"}, {"Accessories", "IncludedAccessories"}});
}

void IPodSoftware(const ModelPage&, SheetWriter& out) {
    // System requirements stand here, next to the iTunes version, and not in the overview section
    // as on the home view sheet.
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"Digital Assistant", "IntelligentAssistant"},
                  {"AirDrop", "AirDrop"},
                  {"Handoff", "Handoff"},
                  {"iTunes Version", "iTunesVersion"},
                  {"System Requirements", "SystemRequirements"}});
    WriteSection(out, "Media",
                 {{"Audio Formats", "AudioFormats"},
                  {"Photo Formats", "PhotoFormats"},
                  {"Video Formats", "VideoFormats"}});
}

void IPodChipAndMemory(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Processor",
                 {{"Processor", "Processor"},
                  {"Processor Speed", "ProcessorSpeed"},
                  {"Processor Cores", "ProcessorCores"},
                  {"Coprocessor", "Coprocessor"},
                  {"Neural Engine Cores", "ProcessorNeuralEngineCores"},
                  {"Cache", "Cache"},
                  {"Family", "ProcessorFamily"},
                  {"Architecture", "ProcessorArchitecture"},
                  {"Manufacturing Process", "ProcessorManufactureProcess"}});
    // The heading and its rows go out together or not at all: WriteSection writes its heading
    // unconditionally, so the test has to stand around the whole call.
    if (isIPodTouch(page)) {
        WriteSection(out, "Memory", {{"Built-in Memory", "RAMLogicBoard"}});
        WriteSection(out, "Graphics",
                     {{"Graphics Card", "GraphicsCard"}, {"Graphics Cores", "GraphicsCores"}});
    }
}

void IPodConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Ports", "Ports"},
                  {"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Radio", "Radio"},
                  {"Camera", "BuiltInCamera"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    // The sensors section sits between connections and power; for other iPods the power heading
    // follows the connection rows directly.
    if (isIPodTouch(page)) {
        WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
    }
    WriteSection(out, "Power",
                 {{"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Maximum Battery Cycles", "BatteryCycleCount"},
                  {"Charge Time", "ChargeTime"},
                  {"Power", "Power"}});
    // Written without a look at the record, unlike WriteOperatingConditions, which skips the same
    // section when OpTempUS is absent.
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

// The specification sheet of the home views.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

// Lays out the sheet of a home view in four groups of sections: general data, software, chip and
// memory, connections. Each function hands pairs of label and field key to WriteSection, which
// sends the heading and then the rows, in the order given, to the SheetWriter. No section here
// hangs on a test of the record, so the same headings and labels are requested for every model
// passed in. The page object only picks keys, by currency and by units; what goes out is a key,
// not a value.
void HomeViewGeneral(const ModelPage& page, SheetWriter& out) {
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
                  {"System Requirements", "SystemRequirements"},
                  {"Mounting", "MountAdapter"}});
    // The left text is the label and the right one the key handed on with it, so a label can be
    // reworded alone, while a key has to stay as the record spells it.
    WriteSection(out, "Display",
                 {{"Display", "Display"},
                  {"Display Size", "DisplaySizeUS"},
                  {"Display Glass", "DisplayGlass"},
                  {"Display Resolution", "PhoneScreenResolution"},
                  {"Refresh Rate", "DisplayRefreshRate"},
                  {"Brightness", "Brightness"},
                  {"Pixel Density", "PixelDensity"}});
    WriteSection(out, "Camera", {{"Camera", "BuiltInCamera"}, {"Aperture", "CameraAperture"}});
    WriteSection(out, "Input", {{"Input Method", "InputMethod"}});
}

// The page stays unnamed because no key here depends on units, currency or the record.
void HomeViewSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"Digital Assistant", "IntelligentAssistant"}});
}

void HomeViewChipAndMemory(const ModelPage&, SheetWriter& out) {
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
    WriteSection(out, "Memory",
                 {{"Built-in Memory", "RAMLogicBoard"}, {"Memory Bandwidth", "RAMBandwidth"}});
    WriteSection(out, "Graphics",
                 {{"Graphics Card", "GraphicsCard"}, {"Graphics Cores", "GraphicsCores"}});
}

void HomeViewConnections(const ModelPage& page, SheetWriter& out) {
    // Label and key can differ widely: "AirPlay" goes out with AirTunes and "Wi-Fi" with AirPort.
    WriteSection(out, "Connections",
                 {{"AirPlay", "AirTunes"},
                  {"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Ethernet", "Ethernet"},
                  {"Thread", "ThreadSupport"},
                  {"Infrared", "Infrared"},
                  {"USB", "USB"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
    WriteSection(out, "Power", {{"Power Source", "PowerSource"}, {"Line Voltage", "LineVoltage"}});
    // WriteOperatingConditions has the same heading and rows but asks for OpTempUS first; this
    // call does not. The three units calls share one reading of the preference, so the keys agree:
    // with "US" they are OpTempUS, NonOpTempUS and AltitudeUS.
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

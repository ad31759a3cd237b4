// The specification sheet of the watches.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void WatchGeneral(const ModelPage& page, SheetWriter& out) {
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
                  {"Case", "CaseMaterial"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Display",
                 {{"Display Material", "DisplayMaterial"},
                  {"Display Size", "DisplaySizeUS"},
                  {"Display Resolution", "PhoneScreenResolution"},
                  {"Brightness", "Brightness"},
                  {"Pixel Density", "PixelDensity"}});
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
    WriteSection(out, "Input", {{"Input Method", "InputMethod"}});
}

void WatchSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"Digital Assistant", "IntelligentAssistant"},
                  {"iTunes Version", "iTunesVersion"},
                  {"System Requirements", "SystemRequirements"}});
}

void WatchChipAndMemory(const ModelPage&, SheetWriter& out) {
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
    WriteSection(out, "Memory", {{"Built-in Memory", "RAMLogicBoard"}});
}

void WatchConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Ports", "Ports"},
                  {"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"NFC", "NFC"},
                  {"Networks", "PhoneNetworks"},
                  {"SIM slot", "SIM"},
                  {"Location", "GPS"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    WriteSection(out, "Sensors",
                 {{"Sensors", "PhoneSensors"}, {"Tactile Feedback", "TactileFeedback"}});
    WriteSection(out, "Power",
                 {{"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Maximum Battery Cycles", "BatteryCycleCount"},
                  {"Power Adapter", "PowerAdapter"}});
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Water Temperature", page.units("WaterTempUS", "WaterTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")},
                  {"Water Resistance", "WaterResistance"},
                  {"Dust Resistance", "DustResistance"}});
}

}  // namespace specsheet

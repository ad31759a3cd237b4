// The specification sheet of the Vision Pro.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void VisionProGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Identifier", "MachID"},
                  {"Model Number", "FamilyNumber"},
                  {"EMC", "EMC"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Display",
                 {{"Display", "Display"},
                  {"Display Size", "DisplaySizeUS"},
                  {"Display Resolution", "PhoneScreenResolution"},
                  {"Refresh Rate", "DisplayRefreshRate"},
                  {"Pixel Pitch", "PixelPitch"},
                  {"Color Gamut", "DisplayColor"}});
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
    WriteSection(out, "Input", {{"Input Method", "InputMethod"}, {"Optic ID", "OpticID"}});
    WriteSection(out, "Accessories", {{"Accessories", "IncludedAccessories"}});
}

void VisionProSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"Digital Assistant", "IntelligentAssistant"}});
    WriteSection(out, "Media",
                 {{"Audio Formats", "AudioFormats"},
                  {"Photo Formats", "PhotoFormats"},
                  {"Video Formats", "VideoFormats"},
                  {"Video Recording Formats", "VideoRecordingFormat"}});
}

void VisionProChipAndMemory(const ModelPage&, SheetWriter& out) {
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
                 {{"Graphics Card", "GraphicsCard"},
                  {"Graphics Cores", "GraphicsCores"},
                  {"Display Modes", "DisplayModes"}});
}

void VisionProConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Camera", "BuiltInCamera"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
    WriteSection(out, "Power",
                 {{"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Power Adapter", "PowerAdapter"}});
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

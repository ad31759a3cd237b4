// The specification sheet shared by the phones and the iPads.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void HandheldGeneral(const ModelPage& page, SheetWriter& out) {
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
                 {{"Display", "Display"},
                  {"Display Size", "DisplaySizeUS"},
                  {"Display Glass", "DisplayGlass"},
                  {"Display Resolution", "PhoneScreenResolution"},
                  {"Refresh Rate", "DisplayRefreshRate"},
                  {"Brightness", "Brightness"},
                  {"Pixel Density", "PixelDensity"},
                  {"Color Gamut", "DisplayColor"}});
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
    WriteSection(out, "Camera",
                 {{"Camera", "BuiltInCamera"},
                  {"Aperture", "CameraAperture"},
                  {"Photo Zoom", "CameraPhotoZoom"},
                  {"Video Zoom", "CameraVideoZoom"}});
    WriteSection(out, "Input",
                 {{"Input Method", "InputMethod"}, {"Touch ID", "TouchID"}, {"Face ID", "FaceID"}});
}

void HandheldSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"Digital Assistant", "IntelligentAssistant"},
                  {"AirDrop", "AirDrop"},
                  {"Handoff", "Handoff"},
                  {"Metal Support", "MetalSupport"},
                  {"iTunes Version", "iTunesVersion"},
                  {"System Requirements", "SystemRequirements"}});
    WriteSection(out, "Media",
                 {{"Audio Formats", "AudioFormats"},
                  {"Photo Formats", "PhotoFormats"},
                  {"Video Formats", "VideoFormats"},
                  {"Video Recording Formats", "VideoRecordingFormat"}});
}

void HandheldChipAndMemory(const ModelPage&, SheetWriter& out) {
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
                  {"Display Support", "DisplaySupport"},
                  {"Display Modes", "DisplayModes"},
                  {"External Resolution", "ExternalDisplayResolution"}});
}

void HandheldConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Ports", "Ports"},
                  {"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Modem", "Modem"},
                  {"NFC", "NFC"},
                  {"Ultra Wideband", "UltraWideband"},
                  {"Networks", "PhoneNetworks"},
                  {"SIM slot", "SIM"},
                  {"Location", "GPS"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
    WriteSection(out, "Power",
                 {{"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Maximum Battery Cycles", "BatteryCycleCount"},
                  {"Power Adapter", "PowerAdapter"}});
    if (page.has(QStringLiteral("AppleRepairManualURL"))) {
        WriteSection(out, "Repair", {{"Repair Manual", "AppleRepairManualURL"}});
    }
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")},
                  {"Water Resistance", "WaterResistance"}});
}

}  // namespace specsheet

// The specification sheet of the Apple TVs.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void AppleTVGeneral(const ModelPage& page, SheetWriter& out) {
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
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
    WriteSection(out, "Peripherals", {{"Peripherals", "StandardPeripherals"}});
}

void AppleTVSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"Digital Assistant", "IntelligentAssistant"},
                  {"iTunes Version", "iTunesVersion"}});
    WriteSection(out, "Media",
                 {{"Audio Output", "AudioOutput"},
                  {"Video Output", "VideoOutput"},
                  {"Audio Formats", "AudioFormats"},
                  {"Photo Formats", "PhotoFormats"},
                  {"Video Formats", "VideoFormats"}});
}

void AppleTVChipAndMemory(const ModelPage&, SheetWriter& out) {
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
    WriteSection(out, "Graphics",
                 {{"Graphics Card", "GraphicsCard"}, {"Graphics Cores", "GraphicsCores"}});
}

void AppleTVConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"AirPlay", "AirTunes"},
                  {"Audio/video", "AudioVideoPorts"},
                  {"TV compatibility", "AppleTVTVCompatibility"},
                  {"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Ethernet", "Ethernet"},
                  {"Thread", "ThreadSupport"},
                  {"Infrared", "Infrared"},
                  {"USB", "USB"},
                  {"Audio In", "SoundIn"}});
    WriteSection(out, "Power", {{"Power", "Power"}});
    WriteSection(out, "Environmental",
                 {{"ENERGY STAR", "ENERGYSTAR"},
                  {"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

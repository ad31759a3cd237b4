// The specification sheet of the external displays.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void DisplayGeneral(const ModelPage& page, SheetWriter& out) {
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
}

void DisplaySoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Firmware",
                 {{"Original OS", "OriginalMacOS"}, {"More Info", "OSUpdateInfo"}});
    WriteSection(out, "Versions", {{"VersionsTable", "MacOSVersions"}});
}

void DisplayDisplay(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Display",
                 {{"Type", "Type"},
                  {"Size", "DisplaySizeUS"},
                  {"Viewable Area", "ViewableArea"},
                  {"Display Glass", "DisplayGlass"},
                  {"Display Colors", "DisplaysColors"},
                  {"Color Gamut", "DisplayColor"},
                  {"Dimming Zones", "DisplayDimmingZones"},
                  {"Viewing Angle", "ViewableAngle"},
                  {"Brightness", "Brightness"},
                  {"Contrast Ratio", "ContrastRatio"},
                  {"Response Time", "ResponseTime"},
                  {"Pixel Density", "PixelDensity"},
                  {"Pixel Pitch", "PixelPitch"},
                  {"Resolutions", "Resolutions"},
                  {"Refresh Rate", "DisplayRefreshRate"},
                  {"Text Display", "TextDisplay"},
                  {"Controls", "Controls"}});
}

void DisplayChipAndMemory(const ModelPage&, SheetWriter& out) {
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
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
}

void DisplayConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Connection", "Connection"},
                  {"Audio", "DisplaysAudio"},
                  {"Camera", "BuiltInCamera"},
                  {"Ports", "Ports"},
                  {"Security Slot", "SecuritySlot"}});
    if (page.fieldIs(QStringLiteral("ModelName"), QStringLiteral("Pro Display XDR"))) {
        WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
    }
    WriteSection(out, "Power",
                 {{"Maximum Continuous Power", "MaxWatts"},
                  {"Line Voltage", "LineVoltage"},
                  {"Power Adapter", "PowerAdapter"}});
    WriteSection(out, "Environmental",
                 {{"Power Consumption", "PowerConsumption"},
                  {"ENERGY STAR", "ENERGYSTAR"},
                  {"EPEAT", "EPEAT"},
                  {"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

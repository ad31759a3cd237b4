// The specification sheet of the Newtons.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void NewtonGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Identifier", "MachID"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Display",
                 {{"Display", "Display"},
                  {"Display Size", "DisplaySizeUS"},
                  {"Display Resolution", "PhoneScreenResolution"},
                  {"Pixel Density", "PixelDensity"}});
    WriteSection(out, "Input", {{"Input Method", "InputMethod"}});
}

void NewtonSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"System Requirements", "SystemRequirements"}});
}

void NewtonChipAndMemory(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Processor",
                 {{"Processor", "Processor"},
                  {"Processor Speed", "ProcessorSpeed"},
                  {"Family", "ProcessorFamily"}});
    WriteSection(out, "Memory", {{"Built-in Memory", "RAMLogicBoard"}});
}

void NewtonConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Serial", "Serial"},
                  {"Infrared", "Infrared"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    WriteSection(out, "Expansion", {{"Slots", "Slots"}});
    WriteSection(out, "Power",
                 {{"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Backup Battery", "PRAMBattery"},
                  {"Power Adapter", "PowerAdapter"}});
    WriteSection(out, "Environmental",
                 {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

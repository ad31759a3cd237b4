// The specification sheet of the Apple series computers.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void AppleSeriesGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Identifier", "MachID"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Processor",
                 {{"Processor", "Processor"},
                  {"Processor Speed", "ProcessorSpeed"},
                  {"Processor Cores", "ProcessorCores"},
                  {"Coprocessor", "Coprocessor"},
                  {"Cache", "Cache"},
                  {"Family", "ProcessorFamily"},
                  {"Architecture", "ProcessorArchitecture"},
                  {"System Bus", "SystemBus"}});
    WriteSection(out, "Storage and Media", {{"Storage", "HardDrive"}, {"Media", "Media"}});
    WriteSection(out, "Keyboard", {{"Keyboard", "PortableKeyboard"}});
}

void AppleSeriesSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(
        out, "Software",
        {{"Original OS", "OriginalMacOS"}, {"Later OS", "LaterMacOS"}, {"Maximum OS", "MaxMacOS"}});
    WriteSection(out, "Firmware", {{"Languages in Memory", "LanguageROM"}});
}

void AppleSeriesMemoryAndGraphics(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Memory",
                 {{"Built-in Memory", "RAMLogicBoard"},
                  {"Maximum Memory", "RAMMax"},
                  {"Memory Slots", "RAMSlots"},
                  {"Minimum Speed", "RAMSpeed"},
                  {"Upgrade Instructions", "MemoryUpgradeInstructions"},
                  {"Language Memory (ROM)", "ROM"}});
    if (page.has(QStringLiteral("Display"))) {
        WriteSection(out, "Display",
                     {{"Built-in Display", "Display"}, {"Resolutions", "Resolutions"}});
    }
    WriteSection(out, "Graphics",
                 {{"Graphics Card", "GraphicsCard"},
                  {"Graphics Memory", "GraphicsCardMem"},
                  {"Display Connection", "MacDisplayConnection"},
                  {"External Resolution", "ExternalDisplayResolution"},
                  {"Text Display", "TextDisplay"}});
}

void AppleSeriesConnections(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Modem", "Modem"},
                  {"ADB", "ADB"},
                  {"Serial", "Serial"},
                  {"SCSI", "SCSI"},
                  {"Parallel", "ParallelPort"},
                  {"Floppy Port", "FloppyDrive"},
                  {"Cassette", "CassettePort"},
                  {"Game", "GamePort"},
                  {"Dual In-line Package (DIP)", "DIP"},
                  {"Display", "MacDisplayConnection"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    WriteSection(out, "Expansion", {{"Slots", "Slots"}});
    WriteSection(out, "Power",
                 {{"Backup Battery", "PRAMBattery"},
                  {"Maximum Continuous Power", "MaxWatts"},
                  {"Line Voltage", "LineVoltage"}});
}

}  // namespace specsheet

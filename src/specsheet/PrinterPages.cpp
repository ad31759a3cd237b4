// The specification sheet of the printers.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

// Each pair is a row label followed by the record's field key. The two often differ, as in "Model
// Number" and "FamilyNumber", and only the key has to match the catalog. Price and dimensions take
// their keys from the page, since these depend on more than the layout.
void PrinterGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    // These labels match no special label in RowWriter.cpp, so their values appear as plain text;
    // "Printer Colors" is not taken for "Colors" because labels are compared whole.
    WriteSection(out, "Printer",
                 {{"Type", "Type"},
                  {"Engine", "PrinterEngine"},
                  {"Printer Colors", "PrinterColors"},
                  {"Pages Per Minute", "PPM"},
                  {"DPI", "PrinterDPI"},
                  {"Language", "PrinterLanguage"},
                  {"Cartridge", "Cartridge"}});
    WriteSection(out, "Storage", {{"Storage", "HardDrive"}});
}

// The page parameter stays unnamed because no row here depends on it.
void PrinterChipAndMemory(const ModelPage&, SheetWriter& out) {
    // "Processor Speed" is a special label with its own value cell, so rewording it would turn the
    // row into a plain value; "Processor" and "Family" are plain already.
    WriteSection(out, "Processor",
                 {{"Processor", "Processor"},
                  {"Processor Speed", "ProcessorSpeed"},
                  {"Family", "ProcessorFamily"}});
    WriteSection(out, "Memory",
                 {{"Maximum Memory", "RAMMax"},
                  {"Memory Slots", "RAMSlots"},
                  {"Minimum Speed", "RAMSpeed"},
                  {"Read-only Memory", "ROM"}});
}

void PrinterConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections", {{"Connection", "Connection"}, {"Ports", "Ports"}});
    WriteSection(out, "Power", {{"Battery", "Battery"}, {"Maximum Continuous Power", "MaxWatts"}});
    // One of the two fields is enough to ask for the section; a printer with neither gets no
    // "Environmental" call at all.
    if (page.has(QStringLiteral("AcousticalPerformance")) ||
        page.has(QStringLiteral("PowerConsumption"))) {
        WriteSection(out, "Environmental",
                     {{"Power Consumption", "PowerConsumption"},
                      {"Acoustical Performance", "AcousticalPerformance"}});
    }
}

}  // namespace specsheet

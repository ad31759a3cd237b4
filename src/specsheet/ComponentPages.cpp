// The specification sheet of the components built into or added to a computer.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void ComponentGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"EMC", "EMC"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")},
                  {"System Requirements", "SystemRequirements"}});
    // The catalog spells the data rate's key "Date".
    WriteSection(out, "Components",
                 {{"Type", "Type"},
                  {"Processor", "Processor"},
                  {"Processor Speed", "ProcessorSpeed"},
                  {"Processor Cores", "ProcessorCores"},
                  {"Coprocessor", "Coprocessor"},
                  {"Cache", "Cache"},
                  {"Family", "ProcessorFamily"},
                  {"Architecture", "ProcessorArchitecture"},
                  {"Manufacturing Process", "ProcessorManufactureProcess"},
                  {"Built-in Memory", "RAMLogicBoard"},
                  {"Maximum Memory", "RAMMax"},
                  {"Memory Slots", "RAMSlots"},
                  {"Minimum Speed", "RAMSpeed"},
                  {"Graphics Card", "GraphicsCard"},
                  {"Graphics Memory", "GraphicsCardMem"},
                  {"Wireless Data Rate", "WirelessDateRate"},
                  {"Range", "APRange"},
                  {"Compatibility", "APCompatibility"},
                  {"Frequency", "FBand"},
                  {"Data Transfer Rate", "DataTransferRate"},
                  {"File System Formats", "FileSystemSupport"},
                  {"TV Tuner Support", "TVTuner"},
                  {"Frequency Range", "FrequencyRange"}});
}

void ComponentConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections", {{"Connection", "Connection"}, {"Ports", "Ports"}});
    if (page.has(QStringLiteral("MaxWatts"))) {
        WriteSection(out, "Power", {{"Maximum Continuous Power", "MaxWatts"}});
    }
    WriteOperatingConditions(page, out);
}

}  // namespace specsheet

// The specification sheet of drives and storage products.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void StorageGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Identifier", "MachID"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")},
                  {"System Requirements", "SystemRequirements"},
                  {"Rack Support", "RackSupport"}});
}

void StorageStorage(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Storage",
                 {{"Type", "Type"},
                  {"Capacity", "Capacity"},
                  {"Data Transfer Rate", "DataTransferRate"},
                  {"Drive Startup Time", "DriveStartupTime"},
                  {"Hard Drive Interface", "HDBus"},
                  {"Cache", "Cache"},
                  {"Bays", "ExpansionBays"},
                  {"ADM Compatibility", "ADMCompatibility"},
                  {"File System Formats", "FileSystemSupport"}});
}

void StorageConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections", {{"Connection", "Connection"}, {"Ports", "Ports"}});
    WriteSection(out, "Power",
                 {{"Power", "Power"},
                  {"Battery Life", "BatteryLife"},
                  {"Maximum Continuous Power", "MaxWatts"},
                  {"Line Voltage", "LineVoltage"}});
    WriteSection(out, "Environmental",
                 {{"Acoustical Performance", "AcousticalPerformance"},
                  {"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                  {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                  {"Relative Humidity", "Humidity"},
                  {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
}

}  // namespace specsheet

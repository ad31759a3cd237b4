// The specification sheet of the scanners.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

// "Initial Price", "Support Status" and "Colors" are special labels in RowWriter.cpp and get their
// own value cells; the remaining labels of this section show plain text.
void ScannerGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"System Requirements", "SystemRequirements"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    // "Speed" here is the scanner's own field and a plain value: the special label is "Processor
    // Speed", and labels are compared whole.
    WriteSection(out, "Scanner",
                 {{"Type", "Type"},
                  {"Resolution", "ScannerResolution"},
                  {"Color Depth", "ColorDepth"},
                  {"Scanning Area", "ScanArea"},
                  {"Speed", "Speed"}});
}

// The page is not consulted, so these fields are asked for alike for every scanner.
void ScannerSoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Bundled Software", "BundledSoftware"}, {"Photo Formats", "PhotoFormats"}});
}

// The single "Power" row reads the field "Power", whereas the printers' section of that name reads
// "Battery" and "MaxWatts".
void ScannerConnections(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Connections", {{"Connection", "Connection"}});
    WriteSection(out, "Power", {{"Power", "Power"}});
}

}  // namespace specsheet

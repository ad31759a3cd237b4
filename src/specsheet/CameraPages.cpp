// The specification sheet of the digital cameras.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void CameraGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"System Requirements", "SystemRequirements"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Storage", {{"Capacity", "Capacity"}});
}

void CameraCamera(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Camera",
                 {{"Image", "ImageBit"},
                  {"Resolution", "CameraResolution"},
                  {"Optics", "Optics"},
                  {"Lens Focal Length", "LensFocal"},
                  {"Range", "CameraRange"},
                  {"Shutter Speed", "ShutterSpeed"}});
    WriteSection(out, "Media", {{"Photo Formats", "PhotoFormats"}});
}

void CameraConnections(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Connections", {{"Audio", "Audio"}, {"Ports", "Ports"}});
    WriteSection(out, "Power", {{"Power", "Power"}});
}

}  // namespace specsheet

// The specification sheet of the modems.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void TelecomGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")},
                  {"System Requirements", "SystemRequirements"},
                  {"Bundled Software", "BundledSoftware"}});
    WriteSection(out, "Fax/Modem",
                 {{"Fax Speed", "NetworkFaxSpeed"},
                  {"Modem Speed", "NetworkModemSpeed"},
                  {"Transmitter Level", "ModemTransmitterLevel"},
                  {"Receiver Sensitivity", "ModemReceiverSensitivity"},
                  {"Operating Modes", "ModemOperatingModes"}});
}

void TelecomConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Connection", "Connection"}, {"Ports", "Ports"}, {"Audio Out", "SoundOut"}});
    WriteSection(out, "Power", {{"Power", "Power"}});
    WriteOperatingConditions(page, out);
}

}  // namespace specsheet

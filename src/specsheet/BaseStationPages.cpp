// The specification sheet of the Wi-Fi base stations.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

void BaseStationGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"EMC", "EMC"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    // The catalog spells the data rate's key "Date".
    WriteSection(out, "Wireless",
                 {{"Wireless Data Rate", "WirelessDateRate"},
                  {"Range", "APRange"},
                  {"Compatibility", "APCompatibility"},
                  {"Frequency", "FBand"},
                  {"Radio Output Power", "RadioOutput"},
                  {"MIMO Config", "MIMO"},
                  {"Supported Protocols", "Protocols"},
                  {"Security", "Security"},
                  {"Capacity", "APCapacity"}});
}

void BaseStationConnections(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"AirPlay", "AirTunes"},
                  {"Power over Ethernet", "POE"},
                  {"Modem", "Modem"},
                  {"Ports", "Ports"},
                  {"Storage", "HardDrive"}});
}

}  // namespace specsheet

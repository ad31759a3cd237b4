#include "settings/ViewOptionsRows.h"

namespace settings {
namespace {

const std::vector<CategoryGroup>& groups() {
    static const std::vector<CategoryGroup> table = {
        {"Desktops",
         "sb.desktops",
         {{"Apple", "AppleSeries"},
          {"Classic Macintosh", "ClassicMacs"},
          {"eMac", "eMacs"},
          {"iMac", "iMacs"},
          {"Mac mini", "Macminis"},
          {"Mac Pro", "MacPros"},
          {"Mac Studio", "MacStudios"},
          {"Performa", "Performas"},
          {"Power Macintosh", "PowerMacs"},
          {"Power Mac G3/G4/G5", "PowerMacGSeries"}}},
        {"Notebooks",
         "sb.notebooks",
         {{"iBook", "iBooks"},
          {"MacBook", "MacBooks"},
          {"MacBook Air", "MacBookAir"},
          {"MacBook Neo", "MacBookNeo"},
          {"MacBook Pro", "MacBookPros"},
          {"PowerBook", "PowerBooks"},
          {"PowerBook G3/G4", "PowerBookGSeries"}}},
        {"Devices",
         "sb.devices",
         {{"Apple Vision", "VisionPro"},
          {"Apple Watch", "Watches"},
          {"iPad", "iPads"},
          {"iPad Air", "iPadAirs"},
          {"iPad mini", "iPadminis"},
          {"iPad Pro", "iPadPros"},
          {"iPhone", "Phones"},
          {"iPod", "iPods"},
          {"Newton", "Newtons"}}},
        {"Peripherals",
         "sb.peripherals",
         {{"Accessories", "MiceandKeyboards"},
          {"Apple HomeView", "AppleHomeViews"},
          {"Apple TV", "AppleTVs"},
          {"Audio", "Speakers"},
          {"Cameras", "Cameras"},
          {"Components", "Components"},
          {"Displays", "Displays"},
          {"Modems", "Telecom"},
          {"Printers", "Printers"},
          {"Scanners", "Scanners"},
          {"Storage", "Storage"},
          {"Wi-Fi", "WiFiBaseStations"}}},
        {"Software",
         "sb.software",
         {{"A/UX", "AUX"},
          {"Classic Mac OS", "MacOS"},
          {"iOS", "iOS"},
          {"iPadOS", "iPadOS"},
          {"macOS", "MacOSX"},
          {"macOS Server", "AppleServerSoftware"},
          {"Pro Apps", "ProApps"},
          {"tvOS", "tvOS"},
          {"visionOS", "VisionOS"},
          {"watchOS", "WatchOS"}}},
        {"Servers", "sb.servers", {{"Workgroup/Mac Server", "Servers"}, {"Xserve", "Xserves"}}},
    };
    return table;
}

}  // namespace

const CategoryGroup* FindCategoryGroup(const QString& name) {
    for (const CategoryGroup& group : groups()) {
        if (name.compare(QLatin1String(group.name), Qt::CaseInsensitive) == 0) {
            return &group;
        }
    }
    return nullptr;
}

}  // namespace settings

#include "mainwindow/DeviceGroups.h"

#include <array>
#include <utility>

#include "store/plistText.h"

namespace mainwindow {

QStringList DeviceGroupKeys(const QString& group) {
    static const std::array<std::pair<QString, QStringList>, 11> groups{{
        {QStringLiteral("Apple"), {QStringLiteral("AppleSeries")}},
        {QStringLiteral("Apple TV"), {QStringLiteral("AppleTVs")}},
        {QStringLiteral("Apple Vision"), {QStringLiteral("VisionPro")}},
        {QStringLiteral("Apple Watch"), {QStringLiteral("Watches")}},
        {QStringLiteral("Displays"), {QStringLiteral("Displays")}},
        {QStringLiteral("Mac"),
         {QStringLiteral("ClassicMacs"), QStringLiteral("eMacs"), QStringLiteral("iBooks"),
          QStringLiteral("MacStudios"), QStringLiteral("iMacs"), QStringLiteral("MacBookPros"),
          QStringLiteral("MacBookAir"), QStringLiteral("MacBookNeo"), QStringLiteral("MacBooks"),
          QStringLiteral("Macminis"), QStringLiteral("MacPros"), QStringLiteral("Performas"),
          QStringLiteral("PowerBookGSeries"), QStringLiteral("PowerBooks"),
          QStringLiteral("PowerMacGSeries"), QStringLiteral("PowerMacs"), QStringLiteral("Servers"),
          QStringLiteral("Xserves")}},
        {QStringLiteral("iPad"),
         {QStringLiteral("iPads"), QStringLiteral("iPadPros"), QStringLiteral("iPadminis"),
          QStringLiteral("iPadAirs")}},
        {QStringLiteral("iPhone"), {QStringLiteral("Phones")}},
        {QStringLiteral("iPod"), {QStringLiteral("iPods")}},
        {QStringLiteral("Newton"), {QStringLiteral("Newtons")}},
        {QStringLiteral("Accessories + Peripherals"),
         {QStringLiteral("MiceAndKeyboards"), QStringLiteral("Speakers"), QStringLiteral("Cameras"),
          QStringLiteral("Telecom"), QStringLiteral("Components"), QStringLiteral("Printers"),
          QStringLiteral("Scanners"), QStringLiteral("Storage"), QStringLiteral("WiFiBaseStations"),
          QStringLiteral("AppleHomeViews")}},
    }};
    for (const auto& [name, keys] : groups) {
        if (plistText::EqualsIgnoringCase(name, group)) {
            return keys;
        }
    }
    return {};
}

}  // namespace mainwindow

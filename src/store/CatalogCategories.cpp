#include "store/CatalogCategories.h"

namespace InfoWindowMethods {

QStringList VXGlobalCategoryList;
QStringList VXHardwareCategoryList;

namespace {

using G = SidebarGroup;

constexpr std::array<CatalogCategory, kCategoryCount> kCategories{{
    {"AppleTVs", "Apple TV", G::Peripherals, 3, true},
    {"AppleHomeViews", "Apple HomeView", G::Peripherals, 2, true},
    {"Cameras", "Cameras", G::Peripherals, 5, true},
    {"AppleSeries", "Apple", G::Desktops, 1, true},
    {"ClassicMacs", "Classic Macintosh", G::Desktops, 2, true},
    {"Telecom", "Modems", G::Peripherals, 8, true},
    {"Displays", "Displays", G::Peripherals, 7, true},
    {"eMacs", "eMac", G::Desktops, 3, true},
    {"iBooks", "iBook", G::Notebooks, 1, true},
    {"iMacs", "iMac", G::Desktops, 4, true},
    {"iOS", "iOS", G::Software, 3, false},
    {"iPads", "iPad", G::Devices, 3, true},
    {"iPadAirs", "iPad Air", G::Devices, 4, true},
    {"iPadminis", "iPad mini", G::Devices, 5, true},
    {"iPadPros", "iPad Pro", G::Devices, 6, true},
    {"iPadOS", "iPadOS", G::Software, 4, false},
    {"Phones", "iPhone", G::Devices, 7, true},
    {"iPods", "iPod", G::Devices, 8, true},
    {"Macminis", "Mac mini", G::Desktops, 5, true},
    {"AppleServerSoftware", "macOS Server", G::Software, 6, false},
    {"AUX", "A/UX", G::Software, 1, false},
    {"MacOS", "Classic Mac OS", G::Software, 2, false},
    {"MacOSX", "macOS", G::Software, 5, false},
    {"MacPros", "Mac Pro", G::Desktops, 6, true},
    {"MacStudios", "Mac Studio", G::Desktops, 7, true},
    {"MacBooks", "MacBook", G::Notebooks, 2, true},
    {"MacBookAir", "MacBook Air", G::Notebooks, 3, true},
    {"MacBookNeo", "MacBook Neo", G::Notebooks, 4, true},
    {"MacBookPros", "MacBook Pro", G::Notebooks, 5, true},
    {"Newtons", "Newton", G::Devices, 9, true},
    {"MiceAndKeyboards", "Accessories", G::Peripherals, 1, true},
    {"Components", "Components", G::Peripherals, 6, true},
    {"Performas", "Performa", G::Desktops, 8, true},
    {"PowerMacGSeries", "Power Mac G3/G4/G5", G::Desktops, 10, true},
    {"PowerMacs", "Power Macintosh", G::Desktops, 9, true},
    {"PowerBookGSeries", "PowerBook G3/G4", G::Notebooks, 7, true},
    {"PowerBooks", "PowerBook", G::Notebooks, 6, true},
    {"Printers", "Printers", G::Peripherals, 9, true},
    {"ProApps", "Pro Apps", G::Software, 7, false},
    {"Scanners", "Scanners", G::Peripherals, 10, true},
    {"Servers", "Workgroup/Mac Server", G::Servers, 1, true},
    {"Speakers", "Audio", G::Peripherals, 4, true},
    {"Xserves", "Xserve", G::Servers, 2, true},
    {"VisionPro", "Apple Vision", G::Devices, 1, true},
    {"VisionOS", "visionOS", G::Software, 9, false},
    {"Watches", "Apple Watch", G::Devices, 2, true},
    {"Storage", "Storage", G::Peripherals, 11, true},
    {"WatchOS", "watchOS", G::Software, 10, false},
    {"tvOS", "tvOS", G::Software, 8, false},
    {"WiFiBaseStations", "Wi-Fi", G::Peripherals, 12, true},
}};

bool equalIgnoringCase(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

const std::array<CatalogCategory, kCategoryCount>& CatalogCategories() {
    return kCategories;
}

const CatalogCategory* FindCatalogCategory(const QString& key) {
    for (const CatalogCategory& category : kCategories) {
        if (equalIgnoringCase(key, category.key)) {
            return &category;
        }
    }
    return nullptr;
}

QString CategoryDisplayName(const QString& key) {
    const CatalogCategory* category = FindCatalogCategory(key);
    return category != nullptr ? QString::fromUtf8(category->displayName) : QString();
}

const QStringList& MacFamilyCategories() {
    static const QStringList keys{"eMacs",      "iBooks",           "iMacs",     "MacStudios",
                                  "Macminis",   "MacPros",          "MacBooks",  "MacBookAir",
                                  "MacBookNeo", "MacBookPros",      "PowerMacs", "PowerMacGSeries",
                                  "PowerBooks", "PowerBookGSeries", "Servers",   "Xserves"};
    return keys;
}

void VXLoadAllCategories() {
    QStringList all;
    QStringList hardware;
    for (const CatalogCategory& category : kCategories) {
        all.append(QString::fromLatin1(category.key));
        if (category.hardware) {
            hardware.append(QString::fromLatin1(category.key));
        }
    }
    VXGlobalCategoryList = all;
    VXHardwareCategoryList = hardware;
}

QString IWReturnCategoryShortName(const QString& name) {
    for (const CatalogCategory& category : kCategories) {
        if (equalIgnoringCase(name, category.displayName)) {
            return QString::fromLatin1(category.key);
        }
    }
    return {};
}

}  // namespace InfoWindowMethods

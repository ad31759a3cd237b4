// The choice of a comparison layout by the layout key, and the run of its entries.
#include <array>
#include <cstring>
#include <optional>

#include "compare/ComparisonLayouts.h"
#include "specsheet/SheetDocuments.h"
#include "store/Preferences.h"
#include "store/PriceCurrency.h"

namespace compare {

namespace {

struct LayoutChoice {
    const char* categoryKey;
    Layout (*layout)();
};

constexpr std::array<LayoutChoice, 50> kLayoutChoices = {{
    {"AppleSeries", MacLayout},
    {"ClassicMacs", MacLayout},
    {"eMacs", MacLayout},
    {"iBooks", MacLayout},
    {"MacStudios", MacLayout},
    {"iMacs", MacLayout},
    {"MacBookPros", MacLayout},
    {"MacBookAir", MacLayout},
    {"MacBooks", MacLayout},
    {"MacBookNeo", MacLayout},
    {"Macminis", MacLayout},
    {"MacPros", MacLayout},
    {"Performas", MacLayout},
    {"PowerBookGSeries", MacLayout},
    {"PowerBooks", MacLayout},
    {"PowerMacGSeries", MacLayout},
    {"PowerMacs", MacLayout},
    {"Servers", MacLayout},
    {"Xserves", MacLayout},
    {"iPods", IPodLayout},
    {"Watches", WatchLayout},
    {"MacOS", SoftwareLayout},
    {"MacOSX", SoftwareLayout},
    {"iOS", SoftwareLayout},
    {"WatchOS", SoftwareLayout},
    {"tvOS", SoftwareLayout},
    {"iPadOS", SoftwareLayout},
    {"AUX", SoftwareLayout},
    {"VisionOS", SoftwareLayout},
    {"AppleServerSoftware", SoftwareLayout},
    {"ProApps", SoftwareLayout},
    {"VisionPro", VisionProLayout},
    {"Displays", DisplayLayout},
    {"Printers", PrinterLayout},
    {"AppleTVs", AppleTVLayout},
    {"AppleHomeViews", HomeViewLayout},
    {"Phones", PhoneAndIPadLayout},
    {"iPads", PhoneAndIPadLayout},
    {"iPadPros", PhoneAndIPadLayout},
    {"iPadminis", PhoneAndIPadLayout},
    {"iPadAirs", PhoneAndIPadLayout},
    {"Newtons", NewtonLayout},
    {"WiFiBaseStations", BaseStationLayout},
    {"Cameras", CameraLayout},
    {"Components", ComponentLayout},
    {"Storage", StorageLayout},
    {"Telecom", TelecomLayout},
    {"Speakers", SpeakerLayout},
    {"Scanners", ScannerLayout},
    {"MiceAndKeyboards", AccessoryLayout},
}};

constexpr std::array kPortableKeys = {"iBooks",           "MacBookPros", "MacBooks",  "MacBookAir",
                                      "PowerBookGSeries", "PowerBooks",  "MacBookNeo"};
constexpr std::array kDesktopKeys = {"MacPros",         "Macminis", "iMacs",
                                     "PowerMacGSeries", "eMacs",    "MacStudios"};
constexpr std::array kMacBookKeys = {"MacBookPros", "MacBooks", "MacBookAir", "MacBookNeo"};
constexpr std::array kCompactDesktopKeys = {"Macminis", "MacStudios"};

template <std::size_t N>
bool isOneOf(const QString& key, const std::array<const char*, N>& keys) {
    for (const char* candidate : keys) {
        if (specsheet::SameText(key, QLatin1String(candidate))) {
            return true;
        }
    }
    return false;
}

// One run of a layout: the conditions it tests, the content test of the current block and
// the units of the current run of unit rows.
class LayoutRun {
  public:
    LayoutRun(const QString& layoutKey, const QString& iconName, ComparisonSheet& sheet)
        : layoutKey_(layoutKey), iconName_(iconName), sheet_(sheet) {}

    void write(Layout layout) {
        for (const LayoutEntry& entry : layout) {
            if (entry.kind != EntryKind::UnitRow) {
                unitsAreUS_.reset();
            }
            if (holds(entry)) {
                write(entry);
            }
        }
    }

  private:
    bool holds(const LayoutEntry& entry) {
        switch (entry.condition) {
            case Condition::Always:
                return true;
            case Condition::PortableKeys:
                return isOneOf(layoutKey_, kPortableKeys);
            case Condition::DesktopKeys:
                return isOneOf(layoutKey_, kDesktopKeys);
            case Condition::MacBookKeys:
                return isOneOf(layoutKey_, kMacBookKeys);
            case Condition::CompactDesktopKeys:
                return isOneOf(layoutKey_, kCompactDesktopKeys);
            case Condition::NotAppleSeries:
                return !specsheet::SameText(layoutKey_, QStringLiteral("AppleSeries"));
            case Condition::IPodTouchIcon:
                return iconName_.contains(QStringLiteral("iPod touch"), Qt::CaseInsensitive);
            case Condition::HasContent:
                return blockHasContent(entry.gateKey);
        }
        return false;
    }

    bool blockHasContent(const char* gateKey) {
        if (gateKey_ == nullptr || std::strcmp(gateKey_, gateKey) != 0) {
            gateKey_ = gateKey;
            gateOpen_ = sheet_.IWCWCheckForContent(QLatin1String(gateKey));
        }
        return gateOpen_;
    }

    void write(const LayoutEntry& entry) {
        const QString text = QLatin1String(entry.text);
        switch (entry.kind) {
            case EntryKind::Heading:
                sheet_.AnnounceHeading(text);
                break;
            case EntryKind::Row:
                sheet_.IWCWCreateEntry(text, QLatin1String(entry.key));
                break;
            case EntryKind::UnitRow:
                if (!unitsAreUS_) {
                    unitsAreUS_ = specsheet::SameText(
                        store::preferences().string(QStringLiteral("Units"), QStringLiteral("US")),
                        QStringLiteral("US"));
                }
                sheet_.IWCWCreateEntry(text,
                                       QLatin1String(*unitsAreUS_ ? entry.key : entry.metricKey));
                break;
            case EntryKind::PriceRow:
                sheet_.IWCWCreateEntry(
                    text, store::PriceKey(store::preferences().string(QStringLiteral("Currency"),
                                                                      QStringLiteral("USD"))));
                break;
        }
    }

    QString layoutKey_;
    QString iconName_;
    ComparisonSheet& sheet_;
    const char* gateKey_ = nullptr;
    bool gateOpen_ = false;
    std::optional<bool> unitsAreUS_;
};

}  // namespace

Layout FindComparisonLayout(const QString& layoutKey) {
    for (const LayoutChoice& choice : kLayoutChoices) {
        if (specsheet::SameText(layoutKey, QLatin1String(choice.categoryKey))) {
            return choice.layout();
        }
    }
    return {};
}

void WriteComparisonLayout(const QString& layoutKey, const QString& iconName,
                           ComparisonSheet& sheet) {
    LayoutRun(layoutKey, iconName, sheet).write(FindComparisonLayout(layoutKey));
}

}  // namespace compare

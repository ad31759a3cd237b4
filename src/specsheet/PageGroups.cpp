#include "specsheet/PageGroups.h"

#include "specsheet/HistoryBlock.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"
#include "specsheet/SheetDocuments.h"

namespace specsheet {

namespace {

constexpr HistorySteps kLicence{true, false, false, false};
constexpr HistorySteps kLicenceAndPhoto{true, true, true, false};
constexpr HistorySteps kAllCredits{true, true, true, true};
constexpr HistorySteps kLicenceAndPhotoCredit{true, true, false, false};
constexpr HistorySteps kPhotoCreditOnly{false, true, false, false};
constexpr HistorySteps kNoCredits{};

std::vector<PageGroup> makePageGroups() {
    return {
        {{"AppleSeries"}, {}, kLicenceAndPhoto},
        {{"ClassicMacs", "eMacs", "iBooks", "iMacs", "MacStudios", "MacBookPros", "MacBooks",
          "MacBookAir", "MacBookNeo", "Macminis", "MacPros", "Performas", "PowerBookGSeries",
          "PowerBooks", "PowerMacGSeries", "PowerMacs", "Servers", "Xserves"},
         {{"General", MacGeneral},
          {"Software", MacSoftware},
          {"Memory and Graphics", MacMemoryAndGraphics},
          {"Connections", MacConnections},
          {"Connections and Expansion", MacConnections}},
         kLicenceAndPhoto},
        {{"Displays"}, {}, kLicenceAndPhoto},
        {{"Storage"}, {}, kLicenceAndPhoto},
        {{"Newtons"}, {}, kLicence},
        {{"Phones", "iPads", "iPadPros", "iPadminis", "iPadAirs"}, {}, kLicence},
        {{"VisionPro"}, {}, kLicence},
        {{"Watches"}, {}, kLicence},
        {{"iPods"}, {}, kLicence},
        {{"MacOS", "MacOSX", "iOS", "WatchOS", "tvOS", "iPadOS", "AUX", "VisionOS",
          "AppleServerSoftware", "ProApps"},
         {},
         kLicence},
        {{"Printers"}, {}, kLicenceAndPhotoCredit},
        {{"AppleHomeViews"}, {}, kLicence},
        {{"AppleTVs"}, {}, kLicence},
        {{"WiFiBaseStations"}, {}, kLicence},
        {{"Cameras"}, {}, kPhotoCreditOnly},
        {{"Scanners"}, {}, kNoCredits},
        {{"Speakers"}, {}, kLicence},
        {{"MiceAndKeyboards"}, {}, kAllCredits},
        {{"Components"}, {}, kAllCredits},
        {{"Telecom"}, {}, kLicence},
    };
}

}  // namespace

const std::vector<PageGroup>& PageGroups() {
    static const std::vector<PageGroup> groups = makePageGroups();
    return groups;
}

const PageGroup* FindPageGroup(const QString& category) {
    for (const PageGroup& group : PageGroups()) {
        for (const char* key : group.categories) {
            if (SameText(category, QLatin1String(key))) {
                return &group;
            }
        }
    }
    return nullptr;
}

bool WriteSegment(const ModelPage& page, const QString& caption, SheetWriter& out) {
    const PageGroup* group = FindPageGroup(page.category());
    if (group == nullptr) {
        return false;
    }
    if (SameText(caption, QStringLiteral("History"))) {
        if (!HistoryAvailable()) {
            return false;
        }
        WriteHistoryBlock(page, group->history, out);
        return true;
    }
    for (const Segment& segment : group->segments) {
        if (SameText(caption, QLatin1String(segment.caption))) {
            segment.layout(page, out);
            return true;
        }
    }
    return false;
}

}  // namespace specsheet

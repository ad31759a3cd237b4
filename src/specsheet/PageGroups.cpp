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
        {{"AppleSeries"},
         {{"General", AppleSeriesGeneral},
          {"Software", AppleSeriesSoftware},
          {"Memory and Graphics", AppleSeriesMemoryAndGraphics},
          {"Connections", AppleSeriesConnections},
          {"Connections and Expansion", AppleSeriesConnections}},
         kLicenceAndPhoto},
        {{"ClassicMacs", "eMacs", "iBooks", "iMacs", "MacStudios", "MacBookPros", "MacBooks",
          "MacBookAir", "MacBookNeo", "Macminis", "MacPros", "Performas", "PowerBookGSeries",
          "PowerBooks", "PowerMacGSeries", "PowerMacs", "Servers", "Xserves"},
         {{"General", MacGeneral},
          {"Software", MacSoftware},
          {"Memory and Graphics", MacMemoryAndGraphics},
          {"Connections", MacConnections},
          {"Connections and Expansion", MacConnections}},
         kLicenceAndPhoto},
        {{"Displays"},
         {{"General", DisplayGeneral},
          {"Software", DisplaySoftware},
          {"Display", DisplayDisplay},
          {"Chip and Memory", DisplayChipAndMemory},
          {"Connections", DisplayConnections}},
         kLicenceAndPhoto},
        {{"Storage"},
         {{"General", StorageGeneral},
          {"Storage", StorageStorage},
          {"Connections", StorageConnections}},
         kLicenceAndPhoto},
        {{"Newtons"},
         {{"General", NewtonGeneral},
          {"Software", NewtonSoftware},
          {"Chip and Memory", NewtonChipAndMemory},
          {"Connections", NewtonConnections}},
         kLicence},
        {{"Phones", "iPads", "iPadPros", "iPadminis", "iPadAirs"},
         {{"General", HandheldGeneral},
          {"Software", HandheldSoftware},
          {"Chip and Memory", HandheldChipAndMemory},
          {"Connections", HandheldConnections}},
         kLicence},
        {{"VisionPro"},
         {{"General", VisionProGeneral},
          {"Software", VisionProSoftware},
          {"Chip and Memory", VisionProChipAndMemory},
          {"Connections", VisionProConnections}},
         kLicence},
        {{"Watches"},
         {{"General", WatchGeneral},
          {"Software", WatchSoftware},
          {"Chip and Memory", WatchChipAndMemory},
          {"Connections", WatchConnections}},
         kLicence},
        {{"iPods"},
         {{"General", IPodGeneral},
          {"Software", IPodSoftware},
          {"Chip and Memory", IPodChipAndMemory},
          {"Connections", IPodConnections}},
         kLicence},
        {{"MacOS", "MacOSX", "iOS", "WatchOS", "tvOS", "iPadOS", "AUX", "VisionOS",
          "AppleServerSoftware", "ProApps"},
         {{"General", SoftwareGeneral}},
         kLicence},
        {{"Printers"},
         {{"General", PrinterGeneral},
          {"Chip and Memory", PrinterChipAndMemory},
          {"Connections", PrinterConnections}},
         kLicenceAndPhotoCredit},
        {{"AppleHomeViews"},
         {{"General", HomeViewGeneral},
          {"Software", HomeViewSoftware},
          {"Chip and Memory", HomeViewChipAndMemory},
          {"Connections", HomeViewConnections}},
         kLicence},
        {{"AppleTVs"},
         {{"General", AppleTVGeneral},
          {"Software", AppleTVSoftware},
          {"Chip and Memory", AppleTVChipAndMemory},
          {"Connections", AppleTVConnections}},
         kLicence},
        {{"WiFiBaseStations"},
         {{"General", BaseStationGeneral}, {"Connections", BaseStationConnections}},
         kLicence},
        {{"Cameras"},
         {{"General", CameraGeneral}, {"Camera", CameraCamera}, {"Connections", CameraConnections}},
         kPhotoCreditOnly},
        {{"Scanners"},
         {{"General", ScannerGeneral},
          {"Software", ScannerSoftware},
          {"Connections", ScannerConnections}},
         kNoCredits},
        {{"Speakers"},
         {{"General", SpeakerGeneral},
          {"Software", SpeakerSoftware},
          {"Chip and Memory", SpeakerChipAndMemory},
          {"Connections", SpeakerConnections}},
         kLicence},
        {{"MiceAndKeyboards"},
         {{"General", AccessoryGeneral},
          {"Software", AccessorySoftware},
          {"Connections", AccessoryConnections}},
         kAllCredits},
        {{"Components"},
         {{"General", ComponentGeneral}, {"Connections", ComponentConnections}},
         kAllCredits},
        {{"Telecom"}, {{"General", TelecomGeneral}, {"Connections", TelecomConnections}}, kLicence},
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

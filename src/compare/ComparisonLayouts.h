#pragma once

#include <QString>
#include <span>

#include "compare/ComparisonSheet.h"

namespace compare {

// When an entry of a layout runs.
enum class Condition {
    Always,
    PortableKeys,        // the layout key is a portable Mac's
    DesktopKeys,         // a desktop Mac's
    MacBookKeys,         // a MacBook's
    CompactDesktopKeys,  // a Mac mini's or Mac Studio's
    NotAppleSeries,      // any Mac key but "AppleSeries"
    IPodTouchIcon,       // the layout icon name contains "iPod touch"
    HasContent,          // some compared model has the entry's gate key
};

enum class EntryKind {
    Heading,   // announced; written before the next row written
    Row,       // a row of the key
    UnitRow,   // a row of the US or the metric key, by the units setting
    PriceRow,  // "Initial Price" of the preferred currency's price key
};

struct LayoutEntry {
    EntryKind kind;
    const char* text;  // heading or label
    const char* key = nullptr;
    const char* metricKey = nullptr;
    Condition condition = Condition::Always;
    const char* gateKey = nullptr;
};

constexpr LayoutEntry Heading(const char* text) {
    return {EntryKind::Heading, text};
}
constexpr LayoutEntry Row(const char* label, const char* key) {
    return {EntryKind::Row, label, key};
}
// Consecutive unit rows form one run, which reads the units setting once; a row that reads
// the same key in both units belongs to the run it stands in.
constexpr LayoutEntry UnitRow(const char* label, const char* usKey, const char* metricKey) {
    return {EntryKind::UnitRow, label, usKey, metricKey};
}
constexpr LayoutEntry PriceRow() {
    return {EntryKind::PriceRow, "Initial Price"};
}
constexpr LayoutEntry Only(Condition condition, LayoutEntry entry) {
    entry.condition = condition;
    return entry;
}
// Runs when some compared model has the gate key; the test is made once, at the first
// entry of the block that the key gates.
constexpr LayoutEntry WithContentOf(const char* gateKey, LayoutEntry entry) {
    entry.condition = Condition::HasContent;
    entry.gateKey = gateKey;
    return entry;
}

using Layout = std::span<const LayoutEntry>;

// The layouts, one per group of category keys.
Layout MacLayout();
Layout IPodLayout();
Layout WatchLayout();
Layout VisionProLayout();
Layout SoftwareLayout();
Layout DisplayLayout();
Layout PrinterLayout();
Layout AppleTVLayout();
Layout PhoneAndIPadLayout();
Layout HomeViewLayout();
Layout NewtonLayout();
Layout BaseStationLayout();
Layout CameraLayout();
Layout ComponentLayout();
Layout StorageLayout();
Layout TelecomLayout();
Layout SpeakerLayout();
Layout ScannerLayout();
Layout AccessoryLayout();

// The layout of the group that holds the category key (letter case ignored); empty for a
// key of no group.
Layout FindComparisonLayout(const QString& layoutKey);

// Runs the layout that the layout key chooses into the sheet, with the layout key's and
// the layout icon name's conditions; nothing for a key of no group.
void WriteComparisonLayout(const QString& layoutKey, const QString& iconName,
                           ComparisonSheet& sheet);

}  // namespace compare

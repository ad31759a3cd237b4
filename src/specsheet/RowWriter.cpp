/*
 * Writes the table rows of a specification sheet as HTML lines into the open page. A content row
 * passes through a check of the model's field, the row opening, an optional label cell and a value
 * cell chosen by the label. RowBackground carries the row alternation from one call to the next,
 * and PendingHeader holds a comparison heading until it is flushed. A page stream must be open
 * before anything is written, because WritePageLine throws VXError otherwise.
 */
#include "specsheet/RowWriter.h"

#include <array>

#include "specsheet/PageStream.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/ValueCells.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

using ValueCell = void (*)(const plistDict& record, const QString& fieldKey);

// Links a row label to the function that writes its value cell. Such a function gets the record
// and the field key, and its output stands between the row's opening and closing lines.
struct SpecialLabel {
    const char* label;
    ValueCell cell;
};

// Tested in this order, ignoring case.
constexpr std::array<SpecialLabel, 11> kSpecialLabels = {{
    {"Support Status", WriteSupportStatusCell},
    {"Initial Price", WriteInitialPriceCell},
    {"History", WriteHistoryCell},
    {"Processor Speed", WriteProcessorSpeedCell},
    {"Upgrade Instructions", WriteUpgradeInstructionsCell},
    {"Repair Manual", WriteRepairManualCell},
    {"More Info", WriteMoreInfoCell},
    {"Press Release", WritePressReleaseCell},
    {"Maximum OS", WriteMaximumOSCell},
    {"VersionsTable", WriteVersionsTableCell},
    {"Colors", WriteColorsCell},
}};

// For these two labels the text only selects the value cell and is not written as a caption.
bool hasLabelCell(const QString& label) {
    return !SameText(label, QStringLiteral("History")) &&
           !SameText(label, QStringLiteral("VersionsTable"));
}

// The first whole match wins: "processor speed" finds WriteProcessorSpeedCell, while "Processor"
// matches no entry and falls through to the plain cell.
void writeValueCell(const QString& label, const plistDict& record, const QString& fieldKey) {
    for (const SpecialLabel& special : kSpecialLabels) {
        if (SameText(label, QLatin1String(special.label))) {
            special.cell(record, fieldKey);
            return;
        }
    }
    WritePlainValueCell(record, fieldKey);
}

void writeSpacerRows(int count) {
    for (int i = 0; i < count; ++i) {
        InfoWindowMethods::IWCWAddSpace();
    }
}

}  // namespace

void WriteRowOpening() {
    if (InfoWindowMethods::RowBackground) {
        WritePageLine(QStringLiteral("<tr class=\"odd\">"));
    } else {
        WritePageLine(QStringLiteral("<tr>"));
    }
    // Flipping after the write makes the flag describe the next row: starting from true, the rows
    // come out odd, plain, odd.
    InfoWindowMethods::RowBackground = !InfoWindowMethods::RowBackground;
}

void WritePlainValueCell(const plistDict& record, const QString& fieldKey) {
    // The dashes stand in for a missing key only; a key that exists with an empty text gives an
    // empty cell.
    WritePageLine(QStringLiteral("<td class=\"specValue\">") +
                  record.ReadText(fieldKey, QStringLiteral("--")) + QStringLiteral("</td>"));
}

}  // namespace specsheet

namespace InfoWindowMethods {

using specsheet::SameText;
using specsheet::WritePageLine;

bool IWCheckForContent(const QString& category, qint64 index, const QString& fieldKey) {
    const plistDict* record = specsheet::CatalogRecord(category, index);
    if (record == nullptr) {
        return false;
    }
    // This text lives in the history document, not in the catalog record, so the key is looked for
    // in the model's history entry. Without a history document there is no entry and the answer is
    // false.
    if (SameText(fieldKey, QStringLiteral("HistoryText"))) {
        const plistDict* entry = specsheet::HistoryEntry(*record);
        return entry != nullptr && !entry->ReadText(fieldKey).isEmpty();
    }
    return record->Exists(fieldKey);
}

void IWCreateEntry(const QString& label, const QString& category, qint64 index,
                   const QString& fieldKey) {
    // The check has to come before any output. It returns false for a missing record, which makes
    // the dereference below valid, and a skipped field leaves RowBackground unflipped, so the
    // visible rows keep alternating.
    if (!IWCheckForContent(category, index, fieldKey)) {
        return;
    }
    const plistDict& record = *specsheet::CatalogRecord(category, index);
    specsheet::WriteRowOpening();
    if (specsheet::hasLabelCell(label)) {
        WritePageLine(QStringLiteral("<th scope=\"row\" class=\"specDescription\">") + label +
                      QStringLiteral("</th>"));
    }
    specsheet::writeValueCell(label, record, fieldKey);
    WritePageLine(QStringLiteral("</tr>"));
}

// The heading row opens with a bare "<tr>" instead of WriteRowOpening, so it takes no part in the
// alternation. The empty second cell keeps the two columns of the content rows.
void IWAddHeading(const QString& heading) {
    specsheet::writeSpacerRows(2);
    WritePageLine(QStringLiteral("<tr>"));
    WritePageLine(QStringLiteral("<th scope=\"row\" class=\"specDescription\"><h2>") + heading +
                  QStringLiteral("</h2></th>"));
    WritePageLine(QStringLiteral("<td class=\"specValue\"></td>"));
    WritePageLine(QStringLiteral("</tr>"));
}

// Works in two steps: a call with flush false only stores the heading, and a later call with flush
// true writes the stored one and ignores its own argument. Announcing "Memory" after an unflushed
// "Storage" replaces it, so a section that never flushes leaves no heading behind. Flush only
// while a heading is pending, since the write does not check for an empty one.
void IWCWAddHeading(const QString& heading, bool flush) {
    if (!flush) {
        PendingHeader = heading;
        return;
    }
    specsheet::writeSpacerRows(2);
    WritePageLine(QStringLiteral("<tr>"));
    WritePageLine(QStringLiteral("<th scope=\"row\" class=\"specDescription\"><h2>") +
                  PendingHeader + QStringLiteral("</h2></th>"));
    WritePageLine(QStringLiteral("<td class=\"specValue\"><span class=\"line\"></span></td>"));
    WritePageLine(QStringLiteral("</tr>"));
    PendingHeader.clear();
}

// Leaves RowBackground alone, so spacers do not disturb the odd and plain order of the content
// rows around them.
void IWCWAddSpace() {
    WritePageLine(QStringLiteral("<tr>"));
    WritePageLine(QStringLiteral("<td></td>"));
    WritePageLine(QStringLiteral("<td></td>"));
    WritePageLine(QStringLiteral("</tr>"));
}

QString ModelLink(const QString& target, const QString& text) {
    return QStringLiteral("<a href=\"") + target + QStringLiteral("\">") + text +
           QStringLiteral("</a>");
}

}  // namespace InfoWindowMethods

#pragma once

#include <QString>

class plistDict;

namespace specsheet {

// The value cells that a row's label chooses. Each is called by the row writer after the
// row opening and the label cell, with the model's record and the row's field key, and
// writes its cell lines; the row writer closes the row.

// "Support Status": the status picture and the status ("Mixed2"/"Mixed3" read "Mixed").
void WriteSupportStatusCell(const plistDict& record, const QString& fieldKey);
// "Initial Price": the flag of the user's currency and the price as stored.
void WriteInitialPriceCell(const plistDict& record, const QString& fieldKey);
// "Processor Speed": linked to the benchmark results when the model has scores.
void WriteProcessorSpeedCell(const plistDict& record, const QString& fieldKey);

// "Upgrade Instructions", "Repair Manual", "More Info", "Press Release": a fixed link text
// leading to the address in the field.
void WriteUpgradeInstructionsCell(const plistDict& record, const QString& fieldKey);
void WriteRepairManualCell(const plistDict& record, const QString& fieldKey);
void WriteMoreInfoCell(const plistDict& record, const QString& fieldKey);
void WritePressReleaseCell(const plistDict& record, const QString& fieldKey);

// "Maximum OS": a link to the model of the current release for the six latest-release
// phrases, else the text.
void WriteMaximumOSCell(const plistDict& record, const QString& fieldKey);

// "VersionsTable": the embedded table of the record's MinorVersions.
void WriteVersionsTableCell(const plistDict& record, const QString& fieldKey);

// "Colors": a swatch and a name for every colour id of ColorValue, else the field's text.
void WriteColorsCell(const plistDict& record, const QString& fieldKey);

// The swatch and name of every colour id of the record's ColorValue, back to back, each
// pair kept on one line and followed by two no-break spaces and a line-break opportunity.
QString ColorSwatches(const plistDict& record);
// A support status as shown: "Mixed2" and "Mixed3" (any case) read "Mixed".
QString ShownSupportStatus(const QString& status);

// "History": the history picture and the history text of the model's history entry.
void WriteHistoryCell(const plistDict& record, const QString& fieldKey);

}  // namespace specsheet

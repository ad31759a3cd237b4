#pragma once

#include <QString>

class plistDict;

namespace InfoWindowMethods {

// The rows and headings of the specification sheet, written to the open page
// (iPhoneExportText). Labels, headings and catalog texts go in as they are: catalog text
// is the program's own data and keeps its markup.

// One content row for the model's field, or nothing when the model lacks it. The label is
// the label cell's text and chooses the value cell ("Support Status", "Initial Price",
// "History", "Processor Speed", the document links, "Maximum OS", "VersionsTable",
// "Colors"; any other label: the plain value). "History" and "VersionsTable" rows have no
// label cell.
void IWCreateEntry(const QString& label, const QString& category, qint64 index,
                   const QString& fieldKey);

// Whether the model has the field: its record holds the key, whatever the value; for
// "HistoryText", its history entry holds a text that is not empty. A missing record has
// no field.
bool IWCheckForContent(const QString& category, qint64 index, const QString& fieldKey);

// A heading row of the specification sheet, always written, after two spacer rows.
void IWAddHeading(const QString& heading);

// The comparison's deferred heading: flush false announces it (PendingHeader), flush true
// writes the pending heading with its separating line and empties PendingHeader.
void IWCWAddHeading(const QString& heading, bool flush);

// One empty spacer row.
void IWCWAddSpace();

// The in-page link: an anchor to "vltx://" + a model's UUID, or to kOpenBenchmarks.
QString ModelLink(const QString& target, const QString& text);
inline constexpr const char* kOpenBenchmarks = "vltx://OpenBenchmarks";

}  // namespace InfoWindowMethods

namespace specsheet {

// The opening line of a content row, "<tr>" or "<tr class=\"odd\">" by RowBackground,
// which it flips. Every row writer of every page opens its rows with it.
void WriteRowOpening();

// The value cell that shows the field's text as it is ("--" when the key is missing).
void WritePlainValueCell(const plistDict& record, const QString& fieldKey);

}  // namespace specsheet

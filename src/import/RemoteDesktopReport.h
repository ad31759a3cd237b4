#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <optional>
#include <vector>

#include "import/ImportedEntry.h"

namespace importing {

class SerialNumberMatcher;

// A Remote Desktop report as a table: one row per line, one cell per tab-separated field.
using ReportTable = std::vector<QStringList>;

// The report's lines, decoded as Mac OS Roman; a line may end with CR, LF or CRLF. The
// first row is the header; lines that are empty are left out.
ReportTable ReadRemoteDesktopReport(QByteArrayView bytes);

// One new entry per computer row, in the report's order. Columns are found by their
// titles, ignoring case; a report without a header row or lacking one of the six titles is
// refused.
std::optional<ImportedEntries> ImportFromRemoteDesktopReport(const ReportTable& table,
                                                             const SerialNumberMatcher& matcher);

}  // namespace importing

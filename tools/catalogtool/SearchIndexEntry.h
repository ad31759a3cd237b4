#pragma once

#include <QString>

#include "catalogtool/SourcePlist.h"

namespace catalogtool {

class DataTables;

// The first four-digit year in a text ("June 2012" gives "2012"), "" when there is none.
QString firstYear(const QString& text);

// The search-index entry of one model record, as a libplist dictionary: `ModelName`,
// `AppleFileIcon`, `ModelCategory`, `ModelCategoryDisplay`, `ModelYear`,
// `ProcessorFamily`, `ModelCode` and `Search`, derived from the record, then replaced
// key by key by the record's optional `SearchIndex` dictionary.
PlistPtr makeSearchIndexEntry(plist_t record, const QString& categoryKey, const DataTables& tables);

}  // namespace catalogtool

#pragma once

#include <QString>

class plistDict;

namespace specsheet {

// What the page writers read of the catalog and the history document (appServices()).
// Every read leaves the documents as they are: a missing record, table or entry is
// nullptr, never an empty node added to the document.

// The record of the model at the index in the category's array.
const plistDict* CatalogRecord(const QString& category, qint64 index);
// A table under the catalog root's "VellotrixData" ("ColorDetails", "CurrentOSReleases").
const plistDict* SharedTable(const QString& name);
// Whether a history document is loaded.
bool HistoryAvailable();
// The model's entry in the history document, found by the record's UUID.
const plistDict* HistoryEntry(const plistDict& record);

// A Boolean field; false when missing or of another type.
bool ReadBoolean(const plistDict& node, const QString& key);

// Case-insensitive equality, the rule of every label, key and caption comparison.
bool SameText(const QString& a, const QString& b);

}  // namespace specsheet

/*
 * Looks up records, shared tables and history entries in the two documents held by appServices().
 * Each lookup goes down one level at a time and stops with nullptr at the first missing step, so
 * callers have to test the result before using it. A catalog record leads on to its history entry
 * through its UUID.
 */
#include "specsheet/SheetDocuments.h"

#include "store/AppServices.h"
#include "store/TypeNames.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace specsheet {

const plistDict* CatalogRecord(const QString& category, qint64 index) {
    const plist* catalog = appServices().database;
    if (catalog == nullptr) {
        return nullptr;
    }
    const plistDict* models = catalog->root()->FindChild(category);
    // A category is a list of models, so a node of another type cannot be indexed and counts as
    // missing.
    if (models == nullptr || !models->isArray()) {
        return nullptr;
    }
    return models->index(index);
}

const plistDict* SharedTable(const QString& name) {
    const plist* catalog = appServices().database;
    if (catalog == nullptr) {
        return nullptr;
    }
    const plistDict* shared = catalog->root()->FindChild(QStringLiteral("VellotrixData"));
    return shared != nullptr ? shared->FindChild(name) : nullptr;
}

bool HistoryAvailable() {
    return appServices().history != nullptr;
}

const plistDict* HistoryEntry(const plistDict& record) {
    const plist* history = appServices().history;
    if (history == nullptr) {
        return nullptr;
    }
    // Entries are kept under "Index" with the model's UUID as the key.
    const plistDict* index = history->root()->FindChild(QStringLiteral("Index"));
    return index != nullptr ? index->FindChild(record.ReadText(QStringLiteral("UUID"))) : nullptr;
}

// All three conditions must hold: a string field with the text "true" still reads as false because
// its type is not Boolean.
bool ReadBoolean(const plistDict& node, const QString& key) {
    return node.Exists(key) && SameText(node.GetType(key), TypeNames::boolean()) &&
           SameText(node.ReadText(key), QStringLiteral("true"));
}

bool SameText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace specsheet

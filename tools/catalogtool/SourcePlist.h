#pragma once

#include <plist/plist.h>

#include <QString>
#include <QStringList>
#include <memory>

class plistDict;

namespace catalogtool {

struct PlistFree {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Reads an XML (or binary) property list; raises VXError naming the file when it cannot.
PlistPtr readSourcePlist(const QString& path);

// The item of a dictionary whose key equals `key` ignoring case, or null.
plist_t dictItem(plist_t dict, const QString& key);

// The text of a string node; "" for null or any other kind of node.
QString stringValue(plist_t node);

// The keys of a dictionary in the order libplist keeps them.
QStringList dictKeys(plist_t dict);

// Sets `key` in a dictionary to a copy of `value`; a key that differs only in letter
// case is replaced and keeps its spelling.
void setDictItem(plist_t dict, const QString& key, plist_t value);

// Copies every item of a libplist dictionary into a store node, skipping `skippedKeys`
// (compared ignoring case). Raises VXError for a value the store cannot hold or two keys
// that differ only in letter case.
void copyDictionary(plist_t source, plistDict* target, const QStringList& skippedKeys = {});

}  // namespace catalogtool

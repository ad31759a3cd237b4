#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "import/ImportedEntry.h"

class plistDict;

// The import of the program's own export files.
namespace importing {

// The number of exported entries: the elements of the root's MyModels (0 when missing).
qint64 ExportedEntryCount(const plistDict* exportRoot);

// The confirmation question for that number of entries.
QString ConfirmationText(qint64 count);

// One new entry from an exported entry: the 30 keys of a My Models entry in their fixed
// order, with a new UUID and the time of the import. The exported entry is only read.
ImportedEntry TransferExportedEntry(const plistDict* exported);

// The form in which serial numbers are compared: trimmed, letter case folded.
QString SerialKey(const QString& serialNumber);

// Whether the serial number equals a taken one in that form. An empty serial number is
// never a duplicate.
bool CheckForDuplicates(const QString& serialNumber, const QSet<QString>& takenSerialKeys);

// The new entries for every exported entry, in order; unless duplicates are wanted, an
// entry whose serial number the collection or an entry taken before it holds is left out.
// None when the export is not an array of dictionaries. Neither document is changed.
std::optional<ImportedEntries> VellotrixImport(const plistDict* exportRoot,
                                               const plistDict* collectionRoot,
                                               bool importDuplicates);

}  // namespace importing

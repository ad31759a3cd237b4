#pragma once

#include <QString>

class plistDict;

namespace mainwindow {

// The MyModels array of the loaded collection; none before it is loaded or while it has
// no such array.
plistDict* MyModelsEntries();
// The index of the entry whose UUID is given (letter case ignored); -1 when the collection
// has none, or the UUID is blank.
qint64 MyModelsEntryIndex(const QString& uuid);

}  // namespace mainwindow

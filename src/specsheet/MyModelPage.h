#pragma once

#include <QString>

namespace InfoWindowMethods {

// Writes the printable page of one My Models entry into the page handover file: the
// model's icon and the entry's name, then the entry's 24 rows under "General",
// "Purchase", "Network" and "Notes", and the credit line. The entry's own texts are
// HTML-escaped; nothing of the entry or the catalog is changed. False, with no page
// written, when the index addresses no entry or the file could not be written.
bool MWBuildMyModel(const QString& modelUUID, qint64 entryIndex);

// One row of that page, always written: the label cell, and the value of the entry's key
// as the label chooses it ("Type", the three option tables, the two yes/no keys,
// "Condition", "Source"; any other label: the entry's text). Nothing for a missing entry.
void MWCreateEntry(const QString& label, const QString& modelUUID, qint64 entryIndex,
                   const QString& key);

}  // namespace InfoWindowMethods

#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

#include "import/ImportedEntry.h"

class QIODevice;

namespace importing {

// What the intake of a report read: the new entry, and the model identifier of the last
// hardware section, which is matched to the catalog once the entry is handed back.
struct StreamedProfile {
    ImportedEntry entry;
    std::optional<QString> modelIdentifier;
};

// The intake of a System Information report (XML or binary) one section at a time: each
// kept section is written to `intermediate` as soon as it is read, as an element of
// SystemProfile in the template's root, and the entry is read from it; log and
// sync-services sections are left out, in XML unbuilt. No more than one section stands in
// memory at a time. None when the report is refused: larger than the cap, not a property
// list (XML or binary), followed by anything but blank space, nested too deeply, or whose
// root is not an array of dictionaries; and none when the entry cannot be made, when a
// write fails or when `cancelled` turns true.
std::optional<StreamedProfile> StreamSystemProfile(QByteArrayView report,
                                                   QByteArrayView templateXml,
                                                   QIODevice& intermediate,
                                                   const std::function<bool()>& cancelled);

}  // namespace importing

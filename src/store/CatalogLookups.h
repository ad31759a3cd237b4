#pragma once

#include <QString>

namespace InfoWindowMethods {

// Opens the first catalog model, in the global category order, whose text under `field`
// equals `value` ignoring case, and tells whether one was found. An empty value opens nothing.
bool OpenModelByType(const QString& field, const QString& value);

// A model's `ModelName` ("Unknown" when empty) or `AppleFileIcon` ("new_device.png" when
// empty) from the search index; "" for any other field.
QString GetModelIndexValue(const QString& field, const QString& uuid);

// The text of a field of a model's search-index record ("" when the record or the field is
// missing). Like GetModelIndexValue it adds nothing to the index.
QString SearchIndexText(const QString& uuid, const QString& field);

// Whether a record's `MachID` text lists `identifier` as one whole identifier, ignoring
// case. Identifiers are separated by spaces, slashes, semicolons or a comma that ends an
// identifier ("iMac14,1, iMac14,2"); an empty identifier is listed nowhere.
bool MachIDListsIdentifier(const QString& machID, const QString& identifier);

// The UUID of the first Mac model whose `MachID` lists `identifier`, "" when none does.
QString ImWAddByThisMac(const QString& identifier);

// Stores this computer's model identifier in the application's RunningOnThisMac.
void GetMachineID();

}  // namespace InfoWindowMethods

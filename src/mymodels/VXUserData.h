#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "store/plist.h"

// The user's collection (models.db) and the loading of both user documents. The
// annotations document (vellotrix.db) is held by the application: userDataHost().resources.
namespace VXUserData {

// What became of a save of the collection.
enum class SaveResult {
    Saved,
    NotPermitted,  // no preferences file: nothing stamped, nothing written
    Failed,        // the file was not written; the previous file is unchanged
};

// The My Models document: none until the start-up load, replaced by every later load.
inline std::unique_ptr<plist> MyModels;
// When the iCloud Drive copy that was last read had been modified.
inline std::optional<QDateTime> MyModelsModificationDate;
// The entries marked for deletion: their UUIDs as keys (letter case ignored), value true.
inline std::unique_ptr<plistDict> DeleteSelectedUUIDs;

QString LocalMyModelsFile();     // models.db in the application's folder
QString LocalAnnotationsFile();  // vellotrix.db in the application's folder

// Start-up: opens the annotations document, converts the older layout once, and opens the
// collection locally or from iCloud Drive. Writes no file but the one-time copy.
void LoadUserData();
void LoadLocalUserData();
void LoadLocalUserDataModels();
// Copies the source into the folder as models.db when both exist. Throws VXError when
// the copy fails.
void CopyToNewFile(const QString& source, const QString& destinationFolder);
// Appends the ready-made Smart Category to the annotations document.
void AddDefaultSmartCategory();

// Stamps LastUpdated and writes the collection to its file, only while the preferences
// file exists. A save of the iCloud document records its new modification time, so that
// the refresh does not read it back.
SaveResult SaveUserDataModels();
bool CheckMyModelExists(const QString& uuid);
// Removes the entries marked for deletion, keeping the order of the others, empties the
// marks and saves.
SaveResult DeletePendingEntries();

// Asks where to write and writes the entries with the given UUIDs (letter case ignored) to
// an export file, in the identifiers' order; App.exportModel then holds the document. An
// empty list, or a cancelled panel, changes nothing. A file that cannot be written keeps
// its old content, and the user is told.
void ExportCollection(const QStringList& identifiers);

}  // namespace VXUserData

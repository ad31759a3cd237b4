#pragma once

#include <QString>
#include <optional>

// Keeping the collection (models.db) in the application's iCloud Drive container: the
// switch to it, the five-second refresh and the local backup copies. What they need of
// the main window goes through the seam registry and does nothing while it is closed.
namespace VXCloud {

// True while an iCloud account is signed in; asked anew at every call.
bool iCloudAvailable();
// The container's folder (an empty identifier: the application's own), or nothing when
// iCloud Drive is not available. Whether the folder exists is not tested.
std::optional<QString> ICloudFolder(const QString& identifier);
// models.db in the Documents folder of the application's container, or nothing.
std::optional<QString> ICloudDocument();
// Copies the source into the folder under its own name when both exist. Throws VXError
// when the copy fails.
void CopyDBtoiCloud(const QString& source, const QString& destinationFolder);

// Makes the iCloud document the collection, seeding it from the local document the first
// time. Falls back to the local document, with an alert, when the container cannot be
// used. Does nothing while iCloud Drive is not available.
void LoadCloudUserData();
// One tick of the poll: reloads the iCloud document when it is newer than the one read
// last, or falls back to the local document when iCloud Drive has gone away.
void RefreshCloudUserData();

// Copies the iCloud document into the application's folder when more than 30 days have
// passed since the day stored in LastiCloudBackup.
void CheckBackup();
// Copies the file into the folder as "<new identifier>-backup-<file name>", never over an
// existing file. Gives whether a copy was made.
bool BackupFileLocally(const QString& file, const QString& folder);

// Held while entries are appended to the collection before it is saved: a refresh tick
// then does nothing, so that it cannot replace the collection and drop them.
class RefreshPause {
  public:
    RefreshPause();
    ~RefreshPause();
    RefreshPause(const RefreshPause&) = delete;
    RefreshPause& operator=(const RefreshPause&) = delete;

    static bool active();
};

}  // namespace VXCloud

#pragma once

#include <QString>

namespace store {

// The program's own temporary files in its Caches folder, which a run that was killed
// leaves behind: the page handed from a page builder to a window (details.tmp) and one
// being written, large pages handed to the web view, working copies of binary documents
// and saves of them killed half-way, and a report intake's file being written. The files
// the program keeps there (the last report's intake, systemprofile.plist, and backup
// copies ending in ".lockfile") and files of any other name stay.
void RemoveCacheLeftovers(const QString& cachesFolder);

}  // namespace store

#pragma once

#include <QString>
#include <optional>

namespace specsheet {

// The page handover file: details.tmp in the application's Caches folder. A page builder
// writes it whole; the window that shows or prints the page takes it.
QString PageHandoverFile();

// Replaces the file with the page body (the folder is made when missing). False when the
// file could not be written; an earlier file then stays as it was.
bool WritePageHandover(const QString& body);

// The file's whole text, the file deleted; none when there is no file.
std::optional<QString> TakePageHandover();

}  // namespace specsheet

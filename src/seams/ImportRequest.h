#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class plist;

namespace seams {

// A file File > Import recognised, as the import window takes it over.
struct ImportRequest {
    // "Vellotrix", "SystemProfiler", "RemoteDesktopList" or "RemoteDesktopReport".
    QString importFileType;
    // The chosen file (ImportWindow.selectedSystemProfile for the kinds that read it).
    QString file;
    // The file's parsed document, of an own export or a Remote Desktop list; null
    // otherwise. The import takes it over, so the file is read once.
    std::shared_ptr<plist> document;
    // The bytes of a System Information report, which its intake takes over; null
    // otherwise.
    QByteArray report;
};

}  // namespace seams

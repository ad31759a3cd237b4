#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class plist;

namespace importing {

// An importable file, recognised from its content.
struct RecognizedImport {
    // "Vellotrix", "SystemProfiler", "RemoteDesktopList" or "RemoteDesktopReport".
    QString kind;
    // The document of an own export or a Remote Desktop list, bound to the file.
    std::shared_ptr<plist> document;
    // The bytes of a System Information report, for its intake to take over; null
    // otherwise.
    QByteArray report;
};

// Tells which importable kind the content of `file` is, the first that fits of: an export
// of this program (ExportType), a System Information report (an array root with a
// "SPHardwareDataType" section), a Remote Desktop computer list (listName), a Remote
// Desktop report (a ".txt" name, "Computer" in a text that is no property list). Any
// well-formed property list, XML in any layout or binary, is read whole, but for an XML
// report, read up to its first hardware section: whether the rest is whole is left to its
// intake. None for any other content, or a property list nested too deeply. A report keeps
// its content, whose sections are only looked at, one at a time; any other content is let
// go once read.
std::optional<RecognizedImport> RecognizeImport(const QString& file, QByteArray content);

}  // namespace importing

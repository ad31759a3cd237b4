#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

#include "platform/PlistNode.h"

// The intake of a System Information report, shared by every way a report arrives.
namespace importing {

// The report in the program's own shape, as a libplist tree: the template's root
// dictionary with the report's sections under SystemProfile, in order, less every log and
// sync-services section. None when the report is refused: larger than the cap, not a
// property list (XML or binary), followed by anything but blank space, nested too deeply,
// or whose root is not an array of dictionaries.
platform::PlistNode SystemProfileIntake(QByteArrayView report, QByteArrayView templateXml);

// The same of a report already read, whose tree it takes over.
platform::PlistNode SystemProfileIntake(platform::PlistNode report, QByteArrayView templateXml);

// Whether a libplist tree (a plist_t) is a report's hardware section: a dictionary whose
// `_dataType`, under a key of any letter case, is "SPHardwareDataType" in any case.
bool IsSystemProfilerSection(const void* section);

// Whether a libplist tree (a plist_t) is a report: an array with a dictionary whose
// `_dataType`, under a key of any letter case, is "SPHardwareDataType" in any case.
bool IsSystemProfilerReport(const void* tree);

// Whether a libplist dictionary has a `_dataType`, under a key of any letter case, that
// `matches`.
bool HasDataType(const void* section, const std::function<bool(const QString&)>& matches);

// Whether a section's data type is one that the intake leaves out.
bool IsPrunedDataType(const QString& dataType);

}  // namespace importing

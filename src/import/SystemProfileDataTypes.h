#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

// What a System Information report's sections are, told by their `_dataType`.
namespace importing {

// The data types of the sections that a new entry is read from.
inline constexpr QLatin1String HardwareDataType("SPHardwareDataType");
inline constexpr QLatin1String NetworkDataType("SPNetworkDataType");
inline constexpr QLatin1String SoftwareDataType("SPSoftwareDataType");

// Whether a libplist tree (a plist_t) is a report's hardware section: a dictionary whose
// `_dataType`, under a key of any letter case, is "SPHardwareDataType" in any case.
bool IsSystemProfilerSection(const void* section);

// Whether a libplist tree (a plist_t) is a report: an array with a hardware section.
bool IsSystemProfilerReport(const void* tree);

// Whether a dictionary key (UTF-8) is `_dataType` in any letter case.
bool IsDataTypeKey(QByteArrayView key);

// Calls `visit` with the text of each `_dataType` of a libplist dictionary, under a key of
// any letter case (a report has one).
void ForEachDataType(const void* section, const std::function<void(const QString&)>& visit);

// Whether a libplist dictionary has a `_dataType`, under a key of any letter case, that
// `matches`.
bool HasDataType(const void* section, const std::function<bool(const QString&)>& matches);

// Whether a section's data type, in any letter case, is one a new entry is read from.
bool IsReadDataType(const QString& dataType);

// Whether a section's data type is one that the intake leaves out.
bool IsPrunedDataType(const QString& dataType);

}  // namespace importing

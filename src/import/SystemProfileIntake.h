#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The intake of a System Information report, shared by every way a report arrives.
namespace importing {

// The report in the program's own shape, as XML text: the template's root dictionary with
// the report's sections under SystemProfile, in order, less every log and sync-services
// section. None when the report is refused: larger than the cap, not a property list
// (XML or binary), followed by anything but blank space, or whose root is not an array of
// dictionaries.
std::optional<QByteArray> SystemProfileIntake(QByteArrayView report, QByteArrayView templateXml);

// Whether a section's data type is one that the intake leaves out.
bool IsPrunedDataType(const QString& dataType);

}  // namespace importing

#pragma once

#include <QString>

namespace InfoWindowMethods {

// Writes the page body of one segment of a catalog model's specification sheet into the
// page handover file: the opening lines, the segment's layout for the model's page group,
// the closing lines. A category, index or caption that names nothing, and "History"
// without a history document, give the empty page. True when the file was written.
bool IWBuildModel(const QString& category, qint64 index, const QString& segment);

}  // namespace InfoWindowMethods

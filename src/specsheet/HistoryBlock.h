#pragma once

#include <QString>

namespace specsheet {

class ModelPage;
class SheetWriter;
struct HistorySteps;

// The History segment of every page group: the history row, the credits of the text and
// of the steps the group includes, then the project name and marketing block.
void WriteHistoryBlock(const ModelPage& page, const HistorySteps& steps, SheetWriter& out);

}  // namespace specsheet

namespace InfoWindowMethods {

// The licence addresses the history credits link to (Creative Commons Attribution-ShareAlike
// 4.0 for texts, Attribution 3.0 for icons); build settings.
extern const QString HistoryWikipediaLicenseURL;
extern const QString HistoryIconLicenseURL;

}  // namespace InfoWindowMethods

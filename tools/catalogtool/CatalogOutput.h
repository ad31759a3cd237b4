#pragma once

#include <QString>
#include <QStringList>

class plist;

namespace catalogtool {

class LineEncipherer;

// The lines of a text file; a line ends at a line feed, a carriage return, or both.
QStringList readTextLines(const QString& path);

// Saves the document in its plain form, then writes it to `target`, every line
// enciphered when an encipherer is given. The target is replaced only when complete.
void writeDocument(plist& document, const QString& target, const LineEncipherer* encipherer);

}  // namespace catalogtool

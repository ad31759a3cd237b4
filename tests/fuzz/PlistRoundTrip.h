#pragma once

#include <QByteArrayView>
#include <QString>

class plist;
class plistDict;

namespace fuzz {

// The whole tree as text: every key with its type and value, child nodes nested.
QString treeText(plistDict& node);

// Reads `content` as the document `file`, saves it to text and reads that back. Returns
// what went wrong, or an empty text when the text read back gives the same tree and
// saves to the same text.
QString roundTripFault(QByteArrayView content, const QString& file);
// The same for a document already read.
QString roundTripFault(plist& document);

}  // namespace fuzz

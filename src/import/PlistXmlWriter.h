#pragma once

#include <QByteArray>

// XML property-list text of libplist trees (passed as plist_t), written piece by piece so
// that a large document never stands whole in memory.
namespace importing {

// Appends the node as XML, its lines indented with `depth` tabs. A value of a kind that a
// property list's XML does not hold is left out, with its key.
void AppendPlistXml(QByteArray& out, const void* node, int depth);

// The XML document of `root` cut open inside the container `inner`, one of its nodes: the
// text up to the inner container's opening tag, and from its closing tag on.
struct XmlAround {
    QByteArray before;
    QByteArray after;
};
XmlAround PlistXmlAround(const void* root, const void* inner);

}  // namespace importing

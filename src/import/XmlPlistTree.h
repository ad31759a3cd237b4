#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace importing {

// Reads an XML property list into a libplist tree (returned as plist_t, to be freed with
// plist_free), or nullptr when the text is not one whole property list: malformed or
// truncated XML, an unknown element, anything but blank space after the document, or
// dictionaries and arrays nested deeper than platform::MaxPlistNesting.
// Entities, CDATA and comments are read as XML has them, in time linear in the text.
// A dictionary of the root array whose `_dataType` the filter picks is left out, and the
// rest of it is not built.
// With `takeSection`, every other element of the root array is handed to it once whole (it
// owns the element) in place of joining the root, which stays empty; false from it ends
// the read as failed.
void* ReadXmlPlistTree(QByteArrayView xml,
                       const std::function<bool(const QString&)>& skipSection = {},
                       const std::function<bool(void* element)>& takeSection = {});

}  // namespace importing

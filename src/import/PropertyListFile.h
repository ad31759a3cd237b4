#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

#include "platform/PlistNode.h"

// Property lists that come from outside the program, read once into a libplist tree.
namespace importing {

// The tree of an XML property list in any layout (one line or many) or of a binary one;
// empty when the content is neither, is not one whole document, or nests deeper than
// platform::MaxPlistNesting. In an XML document whose root is an array, the dictionaries
// of the root that `skipSection` picks by their `_dataType` are left out unbuilt, and the
// other elements go one by one to `takeSection` when given (see ReadXmlPlistTree).
platform::PlistNode ReadPropertyList(QByteArrayView content,
                                     const std::function<bool(const QString&)>& skipSection = {},
                                     const std::function<bool(void*)>& takeSection = {});

}  // namespace importing

#include "import/PropertyListFile.h"

#include "import/XmlPlistTree.h"

namespace importing {

platform::PlistNode ReadPropertyList(QByteArrayView content,
                                     const std::function<bool(const QString&)>& skipSection,
                                     const std::function<bool(void*)>& takeSection) {
    if (content.startsWith("bplist")) {
        return platform::parsePlist(content);
    }
    return platform::PlistNode(ReadXmlPlistTree(content, skipSection, takeSection));
}

}  // namespace importing

// The System Information report intake: any bytes are refused or give an intermediate file
// of the program's shape, read back whole, without log or sync sections.
#include <plist/plist.h>

#include <QBuffer>
#include <QByteArrayView>

#include "FuzzTarget.h"
#include "import/DictionaryEntries.h"
#include "import/PropertyListFile.h"
#include "import/SystemProfileDataTypes.h"
#include "import/SystemProfileStream.h"

namespace {

constexpr QByteArrayView Template =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>SystemProfile</key>\n\t<array/>\n</dict>\n</plist>\n";

void checkWritten(const QByteArray& written) {
    const platform::PlistNode root = importing::ReadPropertyList(written);
    plist_t sections = root ? plist_dict_get_item(root.get(), "SystemProfile") : nullptr;
    if (sections == nullptr || plist_get_node_type(sections) != PLIST_ARRAY) {
        fuzz::fail("intake", "no readable SystemProfile array in an accepted report's file");
    }
    for (plist_t section : importing::arrayItems(sections)) {
        if (plist_get_node_type(section) != PLIST_DICT ||
            importing::HasDataType(section, importing::IsPrunedDataType)) {
            fuzz::fail("intake", "a section that is not a dictionary, or one left to prune");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer intermediate;
    intermediate.open(QIODevice::WriteOnly);
    if (importing::StreamSystemProfile(input, Template, intermediate, [] { return false; })) {
        checkWritten(intermediate.data());
    }
    return 0;
}

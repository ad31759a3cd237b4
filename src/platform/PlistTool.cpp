#include "platform/PlistTool.h"

#include <plist/plist.h>

#include "platform/PlistNode.h"

#include <cstdlib>
#include <limits>
#include <memory>

namespace platform {
namespace {}  // namespace

bool PlistTool::isBinary(const QByteArray& content) {
    return content.startsWith("bplist");
}

std::optional<QByteArray> PlistTool::toXml(const QByteArray& content) {
    const PlistNode node = parsePlist(content);
    if (!node) {
        return std::nullopt;
    }
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(static_cast<plist_t>(node.get()), &xml, &length);
    if (!xml) {
        return std::nullopt;
    }
    QByteArray result(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return result;
}

std::optional<QByteArray> PlistTool::toBinary(const QByteArray& content) {
    const PlistNode node = parsePlist(content);
    if (!node) {
        return std::nullopt;
    }
    char* binary = nullptr;
    uint32_t length = 0;
    plist_to_bin(static_cast<plist_t>(node.get()), &binary, &length);
    if (!binary) {
        return std::nullopt;
    }
    QByteArray result(binary, static_cast<qsizetype>(length));
    plist_to_bin_free(binary);
    return result;
}

}  // namespace platform

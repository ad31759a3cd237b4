#include "platform/PlistTool.h"

#include <plist/plist.h>

#include "platform/PlistNode.h"

namespace platform {
namespace {

// Reads the property list and writes it out with libplist's writer, whose buffer the
// matching release function frees.
template <typename Write, typename Release>
std::optional<QByteArray> convert(const QByteArray& content, Write write, Release release) {
    const PlistNode node = parsePlist(content);
    if (!node) {
        return std::nullopt;
    }
    char* written = nullptr;
    uint32_t length = 0;
    write(static_cast<plist_t>(node.get()), &written, &length);
    if (!written) {
        return std::nullopt;
    }
    QByteArray result(written, static_cast<qsizetype>(length));
    release(written);
    return result;
}

}  // namespace

bool PlistTool::isBinary(const QByteArray& content) {
    return content.startsWith("bplist");
}

std::optional<QByteArray> PlistTool::toXml(const QByteArray& content) {
    return convert(content, plist_to_xml, plist_to_xml_free);
}

std::optional<QByteArray> PlistTool::toBinary(const QByteArray& content) {
    return convert(content, plist_to_bin, plist_to_bin_free);
}

}  // namespace platform

#include "platform/PlistTool.h"

#include <plist/plist.h>

#include "platform/PlistNode.h"

namespace platform {
namespace {

// Writes the tree out with libplist's writer, whose buffer the matching release function
// frees.
template <typename Write, typename Release>
std::optional<QByteArray> writeTree(const void* tree, Write writer, Release release) {
    char* written = nullptr;
    uint32_t length = 0;
    writer(static_cast<plist_t>(const_cast<void*>(tree)), &written, &length);
    if (!written) {
        return std::nullopt;
    }
    QByteArray result(written, static_cast<qsizetype>(length));
    release(written);
    return result;
}

template <typename Write, typename Release>
std::optional<QByteArray> convert(const QByteArray& content, Write writer, Release release) {
    const PlistNode node = parsePlist(content);
    if (!node) {
        return std::nullopt;
    }
    return writeTree(node.get(), writer, release);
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

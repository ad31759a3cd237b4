#pragma once

#include <QByteArray>
#include <optional>

namespace platform {

// Converts property lists between the binary form and the XML form, in process.
class PlistTool {
  public:
    static bool isBinary(const QByteArray& content);

    // The XML form of a binary property list (or of any property list libplist reads);
    // nothing when the content is not a property list or nests deeper than MaxPlistNesting.
    static std::optional<QByteArray> toXml(const QByteArray& content);
    // The binary form of an XML property list; nothing when it cannot be read or nests too
    // deeply.
    static std::optional<QByteArray> toBinary(const QByteArray& content);
};

}  // namespace platform

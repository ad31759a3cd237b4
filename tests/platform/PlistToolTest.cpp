#include <gtest/gtest.h>

#include "platform/PlistTool.h"

using platform::PlistTool;

namespace {

const QByteArray kXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\">\n<dict>\n\t<key>Name</key>\n\t<string>Mac &amp; more</string>\n"
    "\t<key>Years</key>\n\t<array>\n\t\t<integer>1984</integer>\n\t</array>\n</dict>\n</plist>\n";

}  // namespace

TEST(PlistTool, ConvertsBetweenXmlAndBinaryBothWays) {
    const std::optional<QByteArray> binary = PlistTool::toBinary(kXml);
    ASSERT_TRUE(binary.has_value());
    EXPECT_TRUE(PlistTool::isBinary(*binary));
    const std::optional<QByteArray> xml = PlistTool::toXml(*binary);
    ASSERT_TRUE(xml.has_value());
    EXPECT_FALSE(PlistTool::isBinary(*xml));
    EXPECT_TRUE(xml->contains("\t<string>Mac &amp; more</string>\n"));
    EXPECT_TRUE(xml->contains("\t\t<integer>1984</integer>\n"));
    EXPECT_EQ(PlistTool::toBinary(*xml), binary);
}

TEST(PlistTool, RefusesWhatIsNoPropertyList) {
    for (const QByteArray& content : {QByteArray(), QByteArray("bplist00 broken"),
                                      QByteArray("plain text"), QByteArray("<plist><dict>")}) {
        EXPECT_FALSE(PlistTool::toXml(content).has_value()) << content.toStdString();
        EXPECT_FALSE(PlistTool::toBinary(content).has_value()) << content.toStdString();
    }
}

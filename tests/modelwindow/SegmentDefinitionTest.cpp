// Reading a model's segment definition file and the captions in it.
#include <gtest/gtest.h>

#include "ModelWindowFixture.h"
#include "modelwindow/SegmentDefinition.h"

namespace {

using InfoWindowMethods::IWTemplateFile;
using InfoWindowMethods::ReadSegmentDefinition;

class SegmentDefinitionTest : public test::ModelWindowTest {};

struct NameCase {
    const char* templateFile;
    const char* fileRead;  // nullptr: nothing is read
};

TEST_F(SegmentDefinitionTest, TheIpadDefinitionOfTheTemplateFileIsRead) {
    const NameCase cases[] = {
        {"mac.xml", "mac-ipad.xml"},
        {"mac.XML", "mac-ipad.xml"},
        {"two.xml.xml", "two-ipad.xml.xml"},
        {"plain", "plain"},
        {"../outside.xml", nullptr},
        {"sub/inner.xml", nullptr},
        {"missing.xml", nullptr},
    };
    for (const char* file : {"mac-ipad.xml", "two-ipad.xml.xml", "plain", "sub/inner-ipad.xml"}) {
        writeResource(QStringLiteral("Templates/") + file, QByteArray("text of ") + file);
    }
    writeResource(QStringLiteral("outside-ipad.xml"), "outside");
    for (const NameCase& c : cases) {
        const QString expected =
            c.fileRead != nullptr ? QStringLiteral("text of ") + c.fileRead : QString();
        EXPECT_EQ(IWTemplateFile(c.templateFile), expected) << c.templateFile;
    }
}

TEST_F(SegmentDefinitionTest, CaptionsFollowTitleKeysOfTheArraysDictsInFileOrder) {
    const auto definition = ReadSegmentDefinition(QStringLiteral(R"(<?xml version="1.0"?>
<PLIST version="1.0"><array>
  <dict><key>Title</key><string>General</string><key>Title</key><string>Ignored</string></dict>
  <dict><key>Icon</key><string>x</string></dict>
  <dict><key>title</key><string></string><key>Other</key><string>no</string>
        <key>Title</key><string>Connections</string></dict>
  <dict><key>Title</key><integer>3</integer></dict>
  <dict><array><dict><key>Title</key><string>Nested</string></dict></array></dict>
  <Dict><Key>Title</Key><String>History</String></Dict>
</array></PLIST>)"));
    ASSERT_TRUE(definition.parsed);
    EXPECT_EQ(definition.captions, (QStringList{"General", "Connections", "History"}));
}

TEST_F(SegmentDefinitionTest, TextThatIsNoXmlIsReportedWithTheParsersDescription) {
    for (const char* text : {"", "<plist><array>", "not xml"}) {
        const auto definition = ReadSegmentDefinition(QString::fromLatin1(text));
        EXPECT_FALSE(definition.parsed) << text;
        EXPECT_FALSE(definition.error.isEmpty()) << text;
    }
    const auto otherShape = ReadSegmentDefinition(QStringLiteral("<dict><key>Title</key></dict>"));
    EXPECT_TRUE(otherShape.parsed);
    EXPECT_TRUE(otherShape.captions.isEmpty());
}

}  // namespace

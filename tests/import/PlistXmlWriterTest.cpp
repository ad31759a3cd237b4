// The XML the report's intake writes piece by piece reads back to the values it was
// written from, with libplist and with the program's own reader.
#include <gtest/gtest.h>
#include <plist/plist.h>

#include "import/PlistXmlWriter.h"
#include "import/PropertyListFile.h"
#include "platform/PlistNode.h"

namespace {

const QByteArray Values =
    "<plist version=\"1.0\"><dict>"
    "<key>Markup &lt;&amp;&gt; \"key\"</key><string>a &lt;b&gt; &amp; ]]&gt; 'c' \"d\"</string>"
    "<key>Text</key><string>caf\xC3\xA9 \xE2\x8C\x98 line\none</string>"
    "<key>Empty</key><string></string>"
    "<key>Bytes</key><data>AAEC/w==</data>"
    "<key>When</key><date>2024-05-06T07:08:09Z</date>"
    "<key>Count</key><integer>9007199254740993</integer>"
    "<key>Below</key><integer>-7</integer>"
    "<key>Ratio</key><real>0.1</real>"
    "<key>On</key><true/><key>Off</key><false/>"
    "<key>Nested</key><array><dict><key>a</key><array><string>b</string><array/></array>"
    "</dict><dict/><integer>0</integer></array>"
    "</dict></plist>";

// libplist's own text of a tree, which tells two trees of the same values apart from
// any others.
QByteArray libplistText(const platform::PlistNode& tree) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(tree.get(), &xml, &length);
    QByteArray text(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return text;
}

platform::PlistNode libplistTree(const QByteArray& xml) {
    plist_t tree = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &tree);
    return platform::PlistNode(tree);
}

QByteArray written(const platform::PlistNode& tree) {
    QByteArray body;
    importing::AppendPlistXml(body, tree.get(), 1);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
           "</plist>\n";
}

TEST(PlistXmlWriter, WritesEveryKindOfValueSoThatItReadsBackTheSame) {
    const platform::PlistNode values = libplistTree(Values);
    ASSERT_TRUE(values);
    const QByteArray expected = libplistText(values);
    const QByteArray xml = written(values);
    EXPECT_EQ(libplistText(libplistTree(xml)), expected);
    EXPECT_EQ(libplistText(importing::ReadPropertyList(xml)), expected);
}

TEST(PlistXmlWriter, CutsADocumentOpenAroundOneOfItsContainers) {
    const platform::PlistNode root = libplistTree(
        "<plist><dict><key>A</key><integer>1</integer><key>Inner</key><array/>"
        "<key>Z</key><string>z</string></dict></plist>");
    plist_t inner = plist_dict_get_item(root.get(), "Inner");
    const importing::XmlAround around = importing::PlistXmlAround(root.get(), inner);
    const platform::PlistNode item =
        libplistTree("<plist><dict><key>k</key><true/></dict></plist>");
    QByteArray middle;
    importing::AppendPlistXml(middle, item.get(), 2);
    importing::AppendPlistXml(middle, item.get(), 2);
    plist_array_append_item(inner, plist_copy(item.get()));
    plist_array_append_item(inner, plist_copy(item.get()));
    EXPECT_EQ(libplistText(importing::ReadPropertyList(around.before + middle + around.after)),
              libplistText(root));
}

}  // namespace

// Outside property lists read once into a tree and copied into the program's documents.
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <QDateTime>
#include <QStringList>
#include <optional>

#include "import/PropertyListFile.h"
#include "import/TreeDocument.h"
#include "platform/PlistNesting.h"
#include "platform/PlistTool.h"
#include "store/plist.h"
#include "support/NestedPlist.h"

namespace {

const QByteArray Document =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "\t<key>Name</key>\n\t<string>Lab &amp; &lt;office&gt;</string>\n"
    "\t<key>Count</key>\n\t<integer>42</integer>\n"
    "\t<key>Below</key>\n\t<integer>-7</integer>\n"
    "\t<key>Ratio</key>\n\t<real>1.5</real>\n"
    "\t<key>On</key>\n\t<true/>\n"
    "\t<key>Off</key>\n\t<false/>\n"
    "\t<key>When</key>\n\t<date>2024-05-06T07:08:09Z</date>\n"
    "\t<key>Bytes</key>\n\t<data>AAEC</data>\n"
    "\t<key>Nested</key>\n\t<array>\n\t\t<dict>\n\t\t\t<key>a</key>\n\t\t\t<string>b</string>\n"
    "\t\t</dict>\n\t\t<array/>\n\t\t<dict/>\n\t\t<string>c</string>\n\t</array>\n"
    "</dict>\n"
    "</plist>\n";

// The document as written, from its root on.
QByteArray body(const plist& document) {
    const QByteArray bytes = document.toBytes();
    return bytes.mid(bytes.indexOf("<dict>"));
}

QByteArray viaTree(const QByteArray& content) {
    const platform::PlistNode tree = importing::ReadPropertyList(content);
    const auto document = importing::DocumentFromTree("copy.plist", tree.get());
    return document ? body(*document) : QByteArray("none");
}

// The tree's copy holds what the program's own reader makes of the same document, in
// every layout and form.
TEST(PropertyListFile, EveryFormGivesTheDocumentTheStoreReads) {
    const QByteArray expected = body(*plist::fromBytes("copy.plist", Document));
    EXPECT_EQ(viaTree(Document), expected);
    EXPECT_EQ(viaTree(QByteArray(Document).replace('\n', "").replace('\t', "")), expected);
    EXPECT_EQ(viaTree(QByteArray(Document).replace("\n", "\r\n")), expected);
    EXPECT_EQ(viaTree(*platform::PlistTool::toBinary(Document)), expected);
}

TEST(PropertyListFile, TextKeepsLineBreaksAsCarriageReturnsAndTheFirstOfKeysAlikeInCase) {
    const QByteArray xml =
        "<plist><dict><key>Notes</key><string>one\r\ntwo\nthree</string>"
        "<key>notes</key><integer>1</integer></dict></plist>";
    const platform::PlistNode tree = importing::ReadPropertyList(xml);
    const auto document = importing::DocumentFromTree("copy.plist", tree.get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->root()->count(), 1);
    EXPECT_EQ(document->root()->ReadText("NOTES"), "one\rtwo\rthree");
    EXPECT_FALSE(document->error());
}

TEST(PropertyListFile, RefusesWhatIsNoWholeDocumentOrNestsTooDeeply) {
    const int limit = platform::MaxPlistNesting;
    EXPECT_TRUE(importing::ReadPropertyList(test::NestedXmlPlist(limit)));
    EXPECT_TRUE(importing::ReadPropertyList(test::NestedBinaryPlist(limit)));
    for (const QByteArray& content :
         {QByteArray(), QByteArray("Computer\tSerial Number\n"), Document.left(Document.size() / 2),
          Document + "<string/>", test::NestedXmlPlist(limit + 1), test::NestedXmlPlist(1000000),
          test::NestedBinaryPlist(limit + 1), test::NestedBinaryPlist(1000000),
          test::SharedBinaryPlist(40), test::CyclicBinaryPlist()}) {
        EXPECT_FALSE(importing::ReadPropertyList(content)) << content.left(60).toStdString();
    }
    const platform::PlistNode array = importing::ReadPropertyList("<plist><array/></plist>");
    EXPECT_EQ(importing::DocumentFromTree("copy.plist", array.get()), nullptr);
}

// The data types of the root array's elements handed over one by one; "refused" when the
// read fails.
QStringList handedOver(const QByteArray& content, int refuseAt = -1) {
    QStringList types;
    const auto take = [&](void* element) {
        const platform::PlistNode taken(element);
        plist_t type = plist_get_node_type(taken.get()) == PLIST_DICT
                           ? plist_dict_get_item(taken.get(), "_dataType")
                           : nullptr;
        uint64_t length = 0;
        types << (type != nullptr ? QString::fromUtf8(plist_get_string_ptr(type, &length))
                                  : QStringLiteral("other"));
        return types.size() - 1 != refuseAt;
    };
    const platform::PlistNode root = importing::ReadPropertyList(
        content, [](const QString& type) { return type == "Logs"; }, take);
    if (!root) {
        return types << "refused";
    }
    if (plist_get_node_type(root.get()) == PLIST_ARRAY) {
        EXPECT_EQ(plist_array_get_size(root.get()), 0u);
    }
    return types;
}

// A date's moment, in seconds since 2001; none when the document is refused.
std::optional<qint64> dateSeconds(const QByteArray& text) {
    const platform::PlistNode tree =
        importing::ReadPropertyList("<plist><date>" + text + "</date></plist>");
    if (!tree) {
        return std::nullopt;
    }
    int32_t seconds = 0;
    int32_t microseconds = 0;
    plist_get_date_val(tree.get(), &seconds, &microseconds);
    return seconds;
}

// Dates in the form reports write are read without the general parser, to the same moment
// and with the same refusals as it gives.
TEST(PropertyListFile, DatesReadAsTheirIsoMoment) {
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    for (const char* text :
         {"2024-05-06T07:08:09Z", "2024-02-29T23:59:59Z", "1999-12-31T00:00:00Z",
          " 2024-05-06T07:08:09Z\n", "2024-05-06T07:08:09+02:00", "2024-05-06T07:08Z",
          "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-05-06T24:00:00Z",
          "2024-05-06T07:60:00Z", "2024-05-06 07:08:09Z", "2024-05-06T07:08:09"}) {
        const QDateTime moment =
            QDateTime::fromString(QString::fromLatin1(text).trimmed(), Qt::ISODate);
        const std::optional<qint64> expected =
            moment.isValid() ? std::optional(reference.secsTo(moment)) : std::nullopt;
        EXPECT_EQ(dateSeconds(text), expected) << text;
    }
}

TEST(PropertyListFile, HandsTheRootArraysElementsOverInOrderLessTheSkippedOnes) {
    const auto section = [](const char* type) {
        return "<dict><key>_dataType</key><string>" + QByteArray(type) +
               "</string><key>_items</key><array><dict/></array></dict>";
    };
    const QByteArray report = "<plist><array>" + section("A") + section("Logs") + section("B") +
                              "<string>x</string>" + section("C") + "</array></plist>";
    EXPECT_EQ(handedOver(report), QStringList({"A", "B", "other", "C"}));
    EXPECT_EQ(handedOver(report, 1), QStringList({"A", "B", "refused"}));
    EXPECT_EQ(handedOver(report.left(report.indexOf("<string>x"))),
              QStringList({"A", "B", "refused"}));
    EXPECT_EQ(handedOver(QByteArray(report).replace("</array></plist>", "</dict></plist>")),
              QStringList({"A", "B", "other", "C", "refused"}));
    EXPECT_EQ(
        handedOver("<plist><dict><key>a</key><array>" + section("A") + "</array></dict></plist>"),
        QStringList());
}

}  // namespace

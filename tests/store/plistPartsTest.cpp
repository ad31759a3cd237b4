// A large document in memory is read in parts on a few threads; it must read exactly as
// the same document read line by line from a file.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "store/RootBodySplit.h"
#include "store/plist.h"

namespace {

using namespace storetest;

// About 1.5 MB: root keys holding arrays of records, a few plain values at the root, and
// the first key again at the end, whose later value replaces the earlier one.
QByteArray largeBody() {
    QByteArray body;
    for (int group = 0; group < 200; ++group) {
        body += "\t<key>Group" + QByteArray::number(group) + "</key>\n\t<array>\n";
        // Only root keys are indented by a single tab; everything inside a group sits deeper. A
        // line starting with "\t<key>" therefore marks a place where the body can be divided.
        for (int record = 0; record < 40; ++record) {
            body += "\t\t<dict>\n\t\t\t<key>Name</key>\n\t\t\t<string>Model &amp; " +
                    QByteArray::number(record) +
                    "</string>\n\t\t\t<key>Year</key>\n\t\t\t<integer>" +
                    QByteArray::number(1976 + record) +
                    "</integer>\n\t\t\t<key>Shown</key>\n\t\t\t<true/>\n"
                    "\t\t\t<key>Icon</key>\n\t\t\t<data>AAEC</data>\n"
                    "\t\t\t<key>Empty</key>\n\t\t\t<string/>\n"
                    "\t\t\t<key>Parts</key>\n\t\t\t<dict/>\n\t\t</dict>\n";
        }
        body += "\t</array>\n\t<key>Count" + QByteArray::number(group) + "</key>\n\t<real>" +
                QByteArray::number(group) + ".5</real>\n";
    }
    // The same key now stands at both ends of the body, so its two values are likely to be read
    // apart. Joining the parts must still let the later one win.
    body += "\t<key>Group0</key>\n\t<string>replaced</string>\n";
    return body;
}

QByteArray insertedAtHalf(const QByteArray& body, const QByteArray& line) {
    // Group100 of 0 to 199 is the middle, so the inserted line lies far from both ends and a check
    // of only the first or last lines would miss it.
    const qsizetype half = body.indexOf("\t<key>Group100</key>");
    return body.left(half) + line + body.mid(half);
}

struct Variant {
    const char* name;
    QByteArray content;
    // Whether SplitRootBody should accept the text. Where it is false, loading must still give the
    // same result as reading the file.
    bool inParts;
};

std::vector<Variant> variants() {
    const QByteArray body = largeBody();
    const QByteArray whole = document(body);
    // Text running over several lines can be divided, but not when one of its lines looks like a
    // root key: a cut there would fall inside a value. The other refused variants each break the
    // plain pattern of one element to a line.
    return {
        {"one element to a line", whole, true},
        {"a comment", document(insertedAtHalf(body, "\t<!-- <dict> -->\n")), false},
        {"texts over several lines",
         document(
             insertedAtHalf(body,
                            "\t<key>Note</key>\n\t<string>two\n\n\t\tlines &amp; more</string>\n"
                            "\t<key>Code</key>\n\t<data>AA\nBB</data>\n")),
         true},
        {"a tag inside a text",
         document(
             insertedAtHalf(body, "\t<key>Note</key>\n\t<string>two\n\t<key>x</key>\n</string>\n")),
         false},
        {"two elements on a line",
         document(insertedAtHalf(body, "\t<key>Note</key><string>x</string>\n")), false},
        {"a closing tag of the other kind", document(insertedAtHalf(body, "\t</array>\n")), false},
        {"a key in capitals",
         document(insertedAtHalf(body, "\t<KEY>Note</KEY>\n\t<string>x</string>\n")), false},
        {"an element with an attribute",
         document(insertedAtHalf(body, "\t<key>Note</key>\n\t<string id=\"a\">x</string>\n")),
         false},
        {"carriage returns", QByteArray(whole).replace('\n', "\r\n"), false},
        {"a root that never closes", whole.left(whole.indexOf("\t<key>Group150</key>")), false},
    };
}

// The body after the root's "<dict>" line, up to the end of the text.
QByteArrayView rootBody(const QByteArray& content) {
    // 7 is the length of "<dict>\n". The view returned below owns nothing, so the content has to
    // outlive it.
    const qsizetype start = content.indexOf("<dict>\n") + 7;
    return QByteArrayView(content).sliced(start);
}

TEST(plistParts, ADocumentReadInPartsReadsAsOneReadLineByLine) {
    for (const Variant& variant : variants()) {
        SCOPED_TRACE(variant.name);
        const std::optional<store::RootBodySplit> split =
            store::SplitRootBody(rootBody(variant.content), 4);
        EXPECT_EQ(split.has_value(), variant.inParts);
        if (split) {
            // Four parts were asked for, and each has to begin at a root key so that it can be
            // read without knowing what came before.
            EXPECT_EQ(split->parts.size(), 4u);
            for (const QByteArrayView part : split->parts) {
                EXPECT_TRUE(part.startsWith("\t<key>")) << part.first(20).toByteArray().data();
            }
        }
        // The file is the reference, being read line by line. Errors are compared as well as
        // bytes, since the variant that never closes must fail in the same way.
        plist fromFile(writeFile("file.plist", variant.content));
        const auto fromMemory = plist::fromBytes(pathFor("memory.plist"), variant.content);
        EXPECT_EQ(fromMemory->error(), fromFile.error());
        EXPECT_EQ(fromMemory->errorMessage(), fromFile.errorMessage());
        EXPECT_EQ(fromMemory->toBytes(), fromFile.toBytes());
    }
}

// Nodes read on other threads belong to the document like any other.
TEST(plistParts, NodesReadInPartsBelongToTheDocument) {
    const auto doc = plist::fromBytes(pathFor("memory.plist"), document(largeBody()));
    plistDict* group = doc->root()->child("Group150");
    // A node read apart from the root must be attached to it afterwards, with its parent and
    // document set.
    EXPECT_EQ(group->parent(), doc->root());
    EXPECT_EQ(doc->root()->GetString("Group0"), "replaced");
    plistDict* record = group->index(3);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->rootClass(), doc.get());
    EXPECT_EQ(record->GetString("Name"), "Model & 3");
    // An edit deep inside such a node has to reach the document's revision, which would stay the
    // same if the link to the document were missing.
    const quint64 revision = doc->revision();
    record->SetString("Name", "changed");
    EXPECT_NE(doc->revision(), revision);
}

}  // namespace

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "seams/Seams.h"
#include "store/LineWriter.h"

namespace {

QString bodyOf(const plistDict& node, int depth = 1) {
    store::TextLineWriter out("\n");
    node.Write(out, depth);
    return out.text();
}

// Stands in for the desktop's clipboard and message box.
class ClipboardHost {
  public:
    ClipboardHost() {
        seams::Registry& desktop = seams::registry();
        desktop.clipboardText = [this] { return clipboard; };
        desktop.setClipboardText = [this](const QString& text) { clipboard = text; };
        desktop.showMessage = [this](const QString& message) { messages << message; };
    }
    ~ClipboardHost() { seams::clearAllSeams(); }

    QString clipboard;
    QStringList messages;
};

}  // namespace

TEST(plistWriter, WritesEachTypeInItsLineLayout) {
    plistDict node;
    node.SetString("s", "a<b&c>d");
    node.SetInteger("i", -5);
    node.SetBoolean("t", true);
    node.SetString("b", "x");
    node.SetData("d", "AAEC");
    node.child("empty");
    node.AddArray("none");
    node.child("full")->SetString("k", "v");
    node.AddArray("list");
    node.child("list")->AppendString("first");
    node.child("list")->AppendDict();
    node.child("list")->index(1)->SetReal("r", 2.5);
    EXPECT_EQ(bodyOf(node),
              "\t<key>s</key>\n\t<string>a&lt;b&amp;c&gt;d</string>\n"
              "\t<key>i</key>\n\t<integer>-5</integer>\n"
              "\t<key>t</key>\n\t<true/>\n"
              "\t<key>b</key>\n\t<string>x</string>\n"
              "\t<key>d</key>\n\t<data>\n\tAAEC\n\t</data>\n"
              "\t<key>empty</key>\n\t<dict/>\n"
              "\t<key>none</key>\n\t<array/>\n"
              "\t<key>full</key>\n\t<dict>\n\t\t<key>k</key>\n\t\t<string>v</string>\n\t</dict>\n"
              "\t<key>list</key>\n\t<array>\n\t\t<string>first</string>\n\t\t<dict>\n"
              "\t\t\t<key>r</key>\n\t\t\t<real>2.5</real>\n\t\t</dict>\n\t</array>\n");
}

TEST(plistWriter, EscapesValuesOnceAndKeysToo) {
    plistDict node;
    node.SetString("R&D <lab>", "&lt;");
    node.SetString("multi", "one\ntwo");
    EXPECT_EQ(bodyOf(node),
              "\t<key>R&amp;D &lt;lab&gt;</key>\n\t<string>&amp;lt;</string>\n"
              "\t<key>multi</key>\n\t<string>one\ntwo</string>\n");
}

TEST(plistWriter, ArrayElementsCarryNoKeyLinesAndKeepTheirOrder) {
    plistDict array;
    array.AddArray("a");
    plistDict* a = array.child("a");
    a->AppendInteger(3);
    a->AppendInteger(1);
    a->AppendInteger(2);
    EXPECT_EQ(bodyOf(*a, 0), "<integer>3</integer>\n<integer>1</integer>\n<integer>2</integer>\n");
}

TEST(plistWriter, DocumentDumpListsHeadersSearchMarksAndClosingLines) {
    ClipboardHost host;
    auto doc = storetest::loadText(
        "<?xml "
        "version=\"1.0\"?>\n<dict>\n\t<key>read</key>\n\t<string>r</string>\n</dict>\n</plist>\n");
    doc->root()->SetString("set", "s");
    host.clipboard = "old text";
    doc->Dump();
    EXPECT_EQ(host.clipboard,
              "<?xml version=\"1.0\"?>\r<dict>\r"
              "\t<key>read</key>\r\t<nosearch/>\r\t<string>r</string>\r"
              "\t<key>set</key>\r\t<search/>\r\t<string>s</string>\r"
              "</dict>\r</plist>\r");
}

TEST(plistWriter, NodeDumpAppendsToTheClipboard) {
    ClipboardHost host;
    plistDict node;
    node.child("c")->SetString("k", "v");
    host.clipboard = "before\r";
    node.Dump(0);
    EXPECT_EQ(host.clipboard,
              "before\r<key>c</key>\r<search/>\r<dict>\r\t<key>k</key>\r\t<search/>\r"
              "\t<string>v</string>\r</dict>\r");
}

TEST(plistWriter, DebugDocumentsShowRecordedErrors) {
    ClipboardHost host;
    auto doc = storetest::emptyDocument();
    doc->root()->AppendString("quiet");
    doc->setDebug(true);
    doc->root()->AppendString("shown");
    doc->root()->SetString("ok", "no message");
    EXPECT_EQ(host.messages, QStringList{"root is not an array"});
}

TEST(plistWriter, LineBreaksInTextsAreWrittenSoTheyReadBack) {
    auto doc = storetest::emptyDocument();
    plistDict* root = doc->root();
    root->SetString("crlf", "a\r\nb\rc\nd");
    root->SetString("indented", "list:\n\t- one\n\t\t- two");
    root->SetString("two\nlines", "key with a break");
    EXPECT_EQ(bodyOf(*root),
              "\t<key>crlf</key>\n\t<string>a\nb\nc\nd</string>\n"
              "\t<key>indented</key>\n\t<string>list:\n&#x9;- one\n&#x9;\t- two</string>\n"
              "\t<key>two&#xA;lines</key>\n\t<string>key with a break</string>\n");
    const QByteArray saved = storetest::saveAndRead(*doc);
    plist reread(doc->savePath());
    EXPECT_EQ(reread.root()->GetString("crlf"), "a\rb\rc\rd");
    EXPECT_EQ(reread.root()->GetString("indented"), "list:\r\t- one\r\t\t- two");
    EXPECT_EQ(reread.root()->GetString("two\nlines"), "key with a break");
    EXPECT_EQ(storetest::saveAndRead(reread), saved);
}

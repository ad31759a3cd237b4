#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "store/VXError.h"
#include "store/plistText.h"

using storetest::emptyDocument;

TEST(plistDictNavigation, ChildMakesOneDictionaryKeyThatIgnoresCase) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    plistDict* made = root->child("WindowLocations");
    EXPECT_EQ(root->count(), 1);
    EXPECT_TRUE(root->Exists("WINDOWLOCATIONS"));
    EXPECT_EQ(root->GetType("windowlocations"), "dict");
    EXPECT_EQ(root->child("windowLOCATIONS"), made);
    EXPECT_EQ(made->name(), "WindowLocations");
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(made->rootClass(), doc.get());
    EXPECT_TRUE(storetest::saveAndRead(*doc).contains("\t<key>WindowLocations</key>\n\t<dict/>\n"));
}

TEST(plistDictNavigation, KeysMatchIgnoringCaseInAndBeyondASCII) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->SetString("6a1f3c20-4B7E-model", "ascii");
    root->SetString("Ärger", "latin");
    root->SetString("ΣΟΦΊΑ", "greek");
    EXPECT_EQ(root->GetString("6A1F3C20-4b7e-MODEL"), "ascii");
    EXPECT_EQ(root->GetString("ärGER"), "latin");
    EXPECT_EQ(root->GetString("σοφία"), "greek");
    EXPECT_FALSE(root->Exists("Arger"));
    EXPECT_EQ(root->count(), 3);
}

TEST(plistDictNavigation, ChildOfAScalarKeyRecordsTheRefusalAndGivesADetachedNode) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->SetString("Name", "Mac");
    plistDict* detached = root->child("Name");
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(doc->errorMessage(), "Child exists: Name already exists");
    EXPECT_EQ(detached->parent(), nullptr);
    EXPECT_EQ(detached->rootClass(), nullptr);
    detached->SetString("inner", "x");  // usable, and outside the tree
    EXPECT_EQ(root->GetType("Name"), "string");
    EXPECT_EQ(root->GetString("Name"), "Mac");
    EXPECT_EQ(root->count(), 1);
}

TEST(plistDictNavigation, IndexFindsOnlyNodeElements) {
    auto doc = emptyDocument();
    plistDict* strings = doc->root()->child("s");
    doc->root()->AddArray("a");
    plistDict* array = doc->root()->child("a");
    array->AppendString("x");
    array->AppendDict();
    EXPECT_EQ(array->index(0), nullptr);
    EXPECT_NE(array->index(1), nullptr);
    EXPECT_EQ(array->index(1)->name(), "1");
    EXPECT_EQ(array->index(array->count()), nullptr);
    EXPECT_EQ(array->index(-1), nullptr);
    EXPECT_EQ(array->count(), 2);
    EXPECT_EQ(strings->index(0), nullptr);
}

TEST(plistDictNavigation, GetValueStoresAMissingDefaultOnce) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    EXPECT_EQ(root->GetValue("Currency", "USD"), "USD");
    EXPECT_EQ(root->GetType("Currency"), "string");
    EXPECT_EQ(root->GetValue("Currency", "EUR"), "USD");
    EXPECT_EQ(root->GetValue("Other"), "");
    EXPECT_TRUE(root->Exists("Other"));
}

TEST(plistDictNavigation, GetValueOfAContainerRecordsThatTheKeyDoesNotExist) {
    auto doc = emptyDocument();
    doc->root()->child("Prefs");
    EXPECT_EQ(doc->root()->GetValue("Prefs"), "");
    EXPECT_TRUE(doc->error());
    EXPECT_EQ(doc->errorMessage(), "Key Prefs does not exist");
}

TEST(plistDictNavigation, GetValueNoDefaultLeavesMissingKeysAndErrorsAlone) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->AppendString("x");  // records "root is not an array"
    EXPECT_EQ(root->GetValueNoDefault("Missing"), "--");
    EXPECT_FALSE(root->Exists("Missing"));
    EXPECT_EQ(doc->errorMessage(), "root is not an array");
    root->SetString("Present", "yes");
    EXPECT_EQ(root->GetValueNoDefault("present"), "yes");
}

TEST(plistDictNavigation, GetTypeOfAMissingKeyIsRaised) {
    auto doc = emptyDocument();
    EXPECT_THROW(doc->root()->GetType("missing"), VXError);
}

TEST(plistDictNavigation, SettersCheckTheStoredTypeIgnoringCase) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->SetString("k", "one");
    root->SetString("K", "two");  // same type: replaced in place
    EXPECT_FALSE(doc->error());
    EXPECT_EQ(root->GetString("k"), "two");
    root->SetInteger("K", 3);
    EXPECT_EQ(doc->errorMessage(), "Type Mismatch: K is a string");
    EXPECT_EQ(root->GetString("k"), "two");
}

TEST(plistDictNavigation, ASuccessfulSetterClearsAnEarlierError) {
    auto doc = emptyDocument();
    doc->root()->AppendString("x");
    ASSERT_TRUE(doc->error());
    doc->root()->child("deep")->SetString("new", "v");
    EXPECT_FALSE(doc->error());
    EXPECT_EQ(doc->errorMessage(), "");
}

TEST(plistDictNavigation, NodesWithoutADocumentRecordNothing) {
    plistDict free;
    free.SetString("a", "1");
    free.AppendString("b");  // not an array: nothing recorded, nothing added
    EXPECT_EQ(free.count(), 1);
    EXPECT_EQ(free.name(), "");
    EXPECT_EQ(free.child("c")->rootClass(), nullptr);
}

TEST(plistDictCursor, WalksTheKeysInTheOrderTheyWereAdded) {
    plistDict node;
    node.SetString("a", "1");
    node.SetString("b", "2");
    node.SetString("c", "3");
    node.SetString("A", "again");  // keeps its place
    node.MoveFirst();
    EXPECT_EQ(node.CurrentKey(), "a");
    node.MoveNext();
    EXPECT_EQ(node.CurrentKey(), "b");
    node.MoveNext();
    EXPECT_EQ(node.CurrentKey(), "c");
    EXPECT_FALSE(node.eof());
    node.MoveNext();
    EXPECT_TRUE(node.eof());
    EXPECT_EQ(node.currentIndex(), 0);
    node.MoveLast();
    EXPECT_EQ(node.CurrentKey(), "c");
    EXPECT_TRUE(node.eof());  // MoveLast does not reset eof
}

TEST(plistDictCursor, EmptyNodeEndsAtOnce) {
    plistDict node;
    node.MoveFirst();
    EXPECT_EQ(node.CurrentKey(), "");
    EXPECT_TRUE(node.eof());
    node.MoveLast();
    EXPECT_EQ(node.currentIndex(), -1);
    EXPECT_EQ(node.CurrentKey(), "");
    EXPECT_EQ(node.currentIndex(), 0);
}

TEST(plistDictText, StripAllRemovesOnlyLeadingControlCharacters) {
    EXPECT_EQ(plistText::StripAll("\t\t<key>a</key>"), "<key>a</key>");
    EXPECT_EQ(plistText::StripAll("  <key>a</key>"), "  <key>a</key>");
    EXPECT_EQ(plistText::StripAll("\t\t\t"), "");
    EXPECT_EQ(plistText::StripAll(""), "");
    EXPECT_EQ(plistText::StripAll("\r\x01x\t"), "x\t");
}

TEST(plistDictText, MakeTwo) {
    EXPECT_EQ(plistText::MakeTwo(0), "00");
    EXPECT_EQ(plistText::MakeTwo(9), "09");
    EXPECT_EQ(plistText::MakeTwo(10), "10");
    EXPECT_EQ(plistText::MakeTwo(2024), "2024");
}

// The year as a number, the other fields as MakeTwo writes them, even for no date.
TEST(plistDictText, DateTextWritesEachField) {
    const QDateTime utc(QDate(2024, 3, 7), QTime(9, 5, 0), Qt::UTC);
    EXPECT_EQ(plistText::DateText(utc), "2024-03-07T09:05:00Z");
    EXPECT_EQ(plistText::DateText(QDateTime(QDate(987, 11, 30), QTime(23, 59, 58), Qt::UTC)),
              "987-11-30T23:59:58Z");
    EXPECT_EQ(plistText::DateText(QDateTime()), "0-00-00T0-1:0-1:0-1Z");
}

TEST(plistDictText, EscapingAndDecodingAreSymmetric) {
    struct Case {
        QString plain;
        QString escaped;
    };
    const Case cases[] = {
        {"a<b>&c", "a&lt;b&gt;&amp;c"},
        {"&lt;", "&amp;lt;"},
        {"\"quotes' stay", "\"quotes' stay"},
        {"tab\tand\nbreaks\r", "tab\tand\nbreaks\r"},
        {QString("bell") + QChar(7) + "end", "bell&#x7;end"},
        {QString("nul") + QChar(0), "nul&#x0;"},
        {QString(QChar(0xFFFF)), "&#xFFFF;"},
        {"&#x41;", "&amp;#x41;"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plistDict::BracketsToCode(c.plain), c.escaped) << c.plain.toStdString();
        EXPECT_EQ(plistDict::CodeToBrackets(c.escaped), c.plain) << c.escaped.toStdString();
    }
}

TEST(plistDictText, DecodingIgnoresCaseAndLeavesUnknownEntities) {
    EXPECT_EQ(plistDict::CodeToBrackets("&LT;&Gt;&AMP;"), "<>&");
    EXPECT_EQ(plistDict::CodeToBrackets("&amp;lt;"), "&lt;");
    EXPECT_EQ(plistDict::CodeToBrackets("&quot;&nbsp;&#;&#x;&#xD800;& x"),
              "&quot;&nbsp;&#;&#x;&#xD800;& x");
    EXPECT_EQ(plistDict::CodeToBrackets("&#65;&#x1F600;"), QString("A") + QString::fromUtf8("😀"));
}

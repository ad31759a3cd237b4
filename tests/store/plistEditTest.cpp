/*
 * Exercises edits on the tree of nodes inside a document: removing, copying, moving, renaming and
 * asking for paths. Nodes hold keyed entries in a stored order, and an array is a node whose keys
 * are its element numbers, so removing an element has to renumber the later ones. The helpers
 * build small arrays and list their names or keys for comparison. Many refused edits leave the
 * tree as it was and record a message on the document, while removing a missing key by its text
 * throws. Some tests save as well, to show that the written order follows the tree.
 */
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "store/VXError.h"

using storetest::emptyDocument;

namespace {

// AddArray comes first because child() on a missing key would create a dictionary. Each new
// dictionary is the last element, so it is reached at count() - 1. The returned node belongs to
// the parent's tree and must not be deleted by the caller.
plistDict* arrayOfDicts(plistDict* parent, const QString& key, const QStringList& names) {
    parent->AddArray(key);
    plistDict* array = parent->child(key);
    for (const QString& name : names) {
        array->AppendDict();
        array->index(array->count() - 1)->SetString("Name", name);
    }
    return array;
}

QStringList namesOf(plistDict* array) {
    QStringList names;
    for (qint64 i = 0; i < array->count(); ++i) {
        // index() gives null for an element that is plain text, which is then read through its
        // number as a key. A list of mixed elements can therefore be compared in one go.
        names << (array->index(i) ? array->index(i)->GetString("Name")
                                  : array->GetString(QString::number(i)));
    }
    return names;
}

QStringList keysOf(const plistDict* node) {
    QStringList keys;
    // Walks by stored position, so the result shows the real order even where the keys are not in
    // numeric order.
    for (qint64 at = 0; at < node->count(); ++at) {
        keys << node->keyAt(at);
    }
    return keys;
}

}  // namespace

TEST(plistRemove, RemovingAnElementRenumbersTheLaterOnes) {
    auto doc = emptyDocument();
    plistDict* array = arrayOfDicts(doc->root(), "a", {"A", "B", "C"});
    // Held across the removal to show that the node itself stays and only its name changes, from
    // "2" to "1".
    plistDict* c = array->index(2);
    array->Remove(1);
    EXPECT_EQ(array->count(), 2);
    EXPECT_EQ(array->index(1), c);
    EXPECT_EQ(c->name(), "1");
    EXPECT_EQ(namesOf(array), (QStringList{"A", "C"}));
    const QByteArray saved = storetest::saveAndRead(*doc);
    EXPECT_LT(saved.indexOf("<string>A</string>"), saved.indexOf("<string>C</string>"));
    EXPECT_FALSE(saved.contains("<string>B</string>"));

    doc->root()->AddArray("s");
    plistDict* strings = doc->root()->child("s");
    for (const char* text : {"a", "b", "c"}) {
        strings->AppendString(text);
    }
    // On an array, the text "1" works like the number 1: "c" moves down from key "2" to key "1".
    strings->Remove("1");
    EXPECT_EQ(strings->GetString("0"), "a");
    EXPECT_EQ(strings->GetString("1"), "c");
    EXPECT_EQ(strings->count(), 2);
}

TEST(plistRemove, EmptyingAnArrayByElementZero) {
    auto doc = emptyDocument();
    plistDict* array = arrayOfDicts(doc->root(), "a", {"A", "B", "C"});
    // Each removal moves the next element to number 0, so three rounds empty the array. The append
    // afterwards must start again at 0.
    while (array->count() > 0) {
        array->Remove(0);
    }
    EXPECT_EQ(array->count(), 0);
    array->AppendDict();
    EXPECT_NE(array->index(0), nullptr);
}

TEST(plistRemove, RemoveAllEmptiesInOneStepAndKeepsTheMarks) {
    auto doc = emptyDocument();
    plistDict* array = arrayOfDicts(doc->root(), "a", {"A", "B", "C"});
    array->AppendString("text");
    // "3" is the text element, after the three dictionaries 0 to 2. Its mark outlives the entry,
    // yet must not count as an element when the array is filled again.
    array->SetSearchMark("3", true);
    array->RemoveAll();
    EXPECT_EQ(array->count(), 0);
    EXPECT_TRUE(array->SearchMark("3"));
    array->AppendString("again");
    EXPECT_EQ(array->GetString("0"), "again");
    EXPECT_FALSE(doc->root()->child("a")->Exists("1"));
}

// Keys are found by their folded text while entries move: past the few keys kept in a
// list, through growth, removals, renames and emptying.
TEST(plistRemove, KeysStayFoundWhileEntriesMove) {
    auto doc = emptyDocument();
    plistDict* node = doc->root()->child("Node");
    QStringList expected;
    for (int i = 0; i < 40; ++i) {
        node->SetInteger(QStringLiteral("Key%1").arg(i), i);
        expected << QStringLiteral("Key%1").arg(i);
    }
    // Removes Key0, Key3 and so on up to Key39, 14 of the 40, which leaves 26. The capitals check
    // that removal ignores case.
    for (int i = 0; i < 40; i += 3) {
        node->Remove(QStringLiteral("KEY%1").arg(i));
        expected.removeOne(QStringLiteral("Key%1").arg(i));
    }
    // Key1 is still there because 1 is not a multiple of three. Renaming moves the entry to the
    // end of the order, so the expected list drops the old name and appends the new one.
    node->Rename("key1", "Renamed");
    expected.removeOne("Key1");
    expected.append("Renamed");
    ASSERT_EQ(node->count(), expected.size());
    for (qint64 at = 0; at < node->count(); ++at) {
        EXPECT_EQ(node->keyAt(at), expected[at]);
        EXPECT_TRUE(node->Exists(expected[at].toLower())) << expected[at].toStdString();
    }
    EXPECT_FALSE(node->Exists("Key0"));
    EXPECT_FALSE(node->Exists("Key1"));
    EXPECT_EQ(node->GetInteger("key2"), 2);

    doc->root()->AddArray("List");
    plistDict* array = doc->root()->child("List");
    for (int i = 0; i < 30; ++i) {
        array->AppendString(QString::number(i));
    }
    array->Remove(0);
    // Thirty texts "0" to "29" lose the first, so each number now holds the text one higher: key
    // "28" gives "29".
    EXPECT_EQ(array->GetString("28"), "29");
    array->RemoveAll();
    EXPECT_FALSE(array->Exists("0"));
    array->AppendString("again");
    EXPECT_EQ(array->GetString("0"), "again");
}

// An array keyed only by its element numbers and one given another key behave alike: keys,
// lookups, renumbering and order stay as they were, through emptying and refilling too.
TEST(plistRemove, ArrayKeysThroughOddKeysEmptyingAndRefilling) {
    auto doc = storetest::loadText(
        storetest::document("\t<key>a</key>\n\t<array>\n\t\t<string>a</string>\n\t\t<dict/>\n"
                            "\t\t<string>c</string>\n\t</array>\n"));
    plistDict* array = doc->root()->child("a");
    EXPECT_EQ(keysOf(array), (QStringList{"0", "1", "2"}));
    // "3" is one past the last element. The others are not the exact decimal form of an element
    // number, so they must not be taken for 0 or 1.
    for (const char* missing : {"3", "01", "-0", "", " 1"}) {
        EXPECT_FALSE(array->Exists(missing)) << missing;
    }

    // Adds a key that does not follow on from 0, 1 and 2. The next append takes the entry count,
    // 4, as its key, which gives the order 0, 1, 2, 5, 4.
    array->SetString("5", "five");
    array->AppendString("d");
    EXPECT_EQ(keysOf(array), (QStringList{"0", "1", "2", "5", "4"}));
    // Key 2 becomes 1 and key 4 becomes 3. Key 5 lies beyond the numbers 0 to 4 that five entries
    // would use, so it keeps both its name and its place.
    array->Remove(1);
    EXPECT_EQ(keysOf(array), (QStringList{"0", "1", "5", "3"}));
    EXPECT_EQ(array->GetString("1"), "c");
    EXPECT_EQ(array->GetString("3"), "d");

    // Emptying must also forget the odd key 5. The refilled array is numbered from 0 without gaps.
    array->RemoveAll();
    for (const char* text : {"x", "y", "z"}) {
        array->AppendString(text);
    }
    array->AppendDict();
    // Drops "x", so "y", "z" and the dictionary become 0, 1 and 2, and the dictionary's own name
    // has to follow.
    array->Remove(0);
    EXPECT_EQ(keysOf(array), (QStringList{"0", "1", "2"}));
    EXPECT_FALSE(array->Exists("5"));
    EXPECT_EQ(array->index(2)->name(), "2");
    EXPECT_EQ(array->GetString("0"), "y");
    array->MoveLast();
    EXPECT_EQ(array->CurrentKey(), "2");
    const QByteArray saved = storetest::saveAndRead(*doc);
    EXPECT_TRUE(
        saved.contains("\t<array>\n\t\t<string>y</string>\n\t\t<string>z</string>\n"
                       "\t\t<dict/>\n\t</array>\n"));
}

TEST(plistRemove, RefusedElementNumbers) {
    auto doc = emptyDocument();
    plistDict* array = arrayOfDicts(doc->root(), "a", {"A", "B", "C"});
    // With three elements the valid numbers are 0 to 2, so these are the nearest refused values on
    // either side.
    for (qint64 bad : {3LL, -1LL}) {
        array->Remove(bad);
        EXPECT_EQ(doc->errorMessage(), "Subscript out of range");
    }
    EXPECT_EQ(array->count(), 3);
    // child() has just created "Prefs" as a dictionary, and removal by number is refused there.
    // Removal by a key that looks like a number is a different call and works.
    doc->root()->child("Prefs")->Remove(0);
    EXPECT_EQ(doc->errorMessage(), "Prefs is not an array");
}

TEST(plistRemove, RemovingAKeyText) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->AddArray("Temp");
    root->SetString("2019", "a year");
    root->Remove("temp");
    EXPECT_FALSE(root->Exists("Temp"));
    root->Remove("2019");  // a number on a dictionary is a key
    EXPECT_EQ(root->count(), 0);
    // A missing key given as text throws, unlike an element number out of range, which is only
    // recorded.
    EXPECT_THROW(root->Remove("missing"), VXError);
}

TEST(plistCopy, CopyingAnElementIntoAnArrayAppendsAnIndependentCopy) {
    auto doc = emptyDocument();
    plistDict* source = arrayOfDicts(doc->root(), "a", {"A", "B", "C"});
    source->index(2)->SetInteger("Year", 2024);
    source->index(2)->AddArray("Empty");
    source->index(2)->child("Nested")->SetBoolean("Flag", true);
    doc->root()->AddArray("Temp");
    plistDict* temp = doc->root()->child("Temp");
    // Copying into an array ignores the source key and appends, so element 2 arrives as number 0
    // and element 0 as number 1.
    source->Copy("2", temp);
    source->Copy("0", temp);
    EXPECT_FALSE(doc->error());
    EXPECT_EQ(namesOf(temp), (QStringList{"C", "A"}));
    plistDict* copy = temp->index(0);
    EXPECT_NE(copy, source->index(2));
    EXPECT_EQ(copy->GetInteger("Year"), 2024);
    EXPECT_TRUE(copy->child("Empty")->isArray());
    EXPECT_TRUE(copy->child("Nested")->GetBoolean("Flag", false));
    copy->MoveFirst();
    EXPECT_EQ(copy->CurrentKey(), "Name");
    // Changing the copy must not reach the source. The nested values checked above show that the
    // whole subtree was copied, with an empty array still an array.
    copy->SetString("Name", "changed");
    EXPECT_EQ(source->index(2)->GetString("Name"), "C");
}

TEST(plistCopy, ScalarsAreCopiedVerbatim) {
    // The odd values are deliberate: an unreadable date, a hexadecimal integer, a trailing zero
    // and an unknown tag would all change if copying parsed and rewrote them.
    auto from = storetest::loadText(
        storetest::document("<key>when</key>\n<date>2024-03-07T09:05:00Z</date>\n"
                            "<key>odd date</key>\n<date>garbage</date>\n"
                            "<key>num</key>\n<integer>0x10</integer>\n"
                            "<key>real</key>\n<real>1.50</real>\n"
                            "<key>blob</key>\n<data>\nAAEC\n</data>\n"
                            "<key>custom</key>\n<colour>red</colour>\n"
                            "<key>bool</key>\n<true/>\n"));
    auto to = emptyDocument("to.plist");
    to->root()->AddArray("list");
    from->root()->MoveFirst();
    QStringList keys;
    for (QString key = from->root()->CurrentKey(); !from->root()->eof();
         from->root()->MoveNext(), key = from->root()->CurrentKey()) {
        if (!key.isEmpty()) {
            keys << key;
        }
    }
    // The keys are gathered first, and their order matters: each copy into the list appends, so
    // keys[i] ends up as element i, which the checks below rely on.
    for (const QString& key : keys) {
        from->root()->Copy(key, to->root());
        from->root()->Copy(key, to->root()->child("list"));
    }
    for (qint64 i = 0; i < keys.size(); ++i) {
        const QString& key = keys[i];
        EXPECT_EQ(to->root()->GetType(key), from->root()->GetType(key)) << key.toStdString();
        EXPECT_EQ(to->root()->GetValue(key), from->root()->GetValue(key)) << key.toStdString();
        EXPECT_EQ(to->root()->child("list")->GetValue(QString::number(i)),
                  from->root()->GetValue(key));
    }
}

TEST(plistCopy, CopyingOntoExistingNames) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    plistDict* a = root->child("A");
    plistDict* b = root->child("B");
    a->SetString("s", "new");
    a->SetInteger("i", 1);
    a->SetData("d", "AA==");
    a->child("sub")->SetString("x", "1");
    b->SetString("s", "old");
    b->SetString("i", "text");
    b->SetInteger("d", 5);
    b->child("sub")->SetString("y", "2");
    b->SetString("plain", "p");
    a->child("plain")->SetString("z", "3");

    // What happens depends on the two types. A string replaces a string, an integer is refused
    // over a string, and data takes the place of an integer.
    a->Copy("s", b);
    EXPECT_EQ(b->GetString("s"), "new");
    a->Copy("i", b);
    EXPECT_EQ(doc->errorMessage(), "Type Mismatch: i is a string");
    EXPECT_EQ(b->GetString("i"), "text");
    a->Copy("d", b);
    EXPECT_EQ(b->GetType("d"), "data");
    // Two dictionaries under one name are merged: "x" arrives and "y" stays.
    a->Copy("sub", b);
    EXPECT_EQ(b->child("sub")->GetString("x"), "1");
    EXPECT_EQ(b->child("sub")->GetString("y"), "2");
    // A dictionary cannot replace the string of the same name. The third argument asks for the
    // source to be removed, but a refused move has to leave it in place.
    a->Move("plain", b, true, "");
    EXPECT_EQ(doc->errorMessage(), "Child exists: plain already exists");
    EXPECT_EQ(b->GetString("plain"), "p");
    EXPECT_TRUE(a->Exists("plain"));
}

TEST(plistCopy, MoveAndRename) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    plistDict* models = arrayOfDicts(root, "MyModels", {"A", "B"});
    root->SetString("After", "x");
    // The renamed entry keeps its elements but moves behind "After", so MoveLast() finds it.
    root->Rename("MyModels", "MyModels-migrated");
    EXPECT_FALSE(root->Exists("MyModels"));
    EXPECT_EQ(namesOf(root->child("MyModels-migrated")), (QStringList{"A", "B"}));
    root->MoveLast();
    EXPECT_EQ(root->CurrentKey(), "MyModels-migrated");
    (void)models;

    root->SetString("k", "v");
    plistDict* other = root->child("Other");
    // With false as the third argument the source entry stays, and the fourth gives the key at the
    // destination. The short form below moves the entry under its own name.
    root->Move("k", other, false, "copied");
    EXPECT_EQ(other->GetString("copied"), "v");
    EXPECT_TRUE(root->Exists("k"));
    root->Move("k", other);
    EXPECT_FALSE(root->Exists("k"));
    EXPECT_EQ(other->GetString("k"), "v");
}

TEST(plistCopy, RefusedMovesAndRenames) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->SetString("a", "1");
    root->SetString("b", "2");
    // Key comparison ignores case, so "B" collides with the existing "b". The message quotes the
    // name as it was asked for.
    root->Rename("a", "B");
    EXPECT_EQ(doc->errorMessage(), "Key B already exists.");
    root->Rename("a", "a");
    EXPECT_EQ(doc->errorMessage(), "Key a already exists.");
    root->Rename("missing", "c");
    EXPECT_EQ(doc->errorMessage(), "Source does not exist.");
    root->Copy("a", nullptr);
    EXPECT_EQ(doc->errorMessage(), "Destination is nil");
    root->Rename("a", "");
    // Copying a key into the node that already holds it changes nothing, and the message from the
    // earlier refusal no longer stands.
    root->Copy("a", root);
    EXPECT_FALSE(doc->error());
    EXPECT_EQ(root->count(), 2);
    EXPECT_EQ(root->GetString("a"), "1");
}

TEST(plistCopy, CopyingANodeIntoItselfCopiesASnapshot) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    plistDict* a = root->child("A");
    a->SetString("x", "1");
    plistDict* inner = a->child("Inner");
    // The destination lies inside the source. The copy has to be taken before anything is added to
    // Inner, so the copied Inner is empty; copying while adding would feed on its own output.
    root->Copy("A", inner);
    EXPECT_EQ(inner->child("A")->GetString("x"), "1");
    EXPECT_EQ(inner->child("A")->child("Inner")->count(), 0);
}

TEST(plistCopy, CopiesBetweenDocumentsAndScratchNodes) {
    auto doc = emptyDocument();
    plistDict* source = arrayOfDicts(doc->root(), "a", {"A"});
    // A node made on its own belongs to no document. What is copied into it must take on that
    // state, so rootClass() is null and not the source's document.
    plistDict scratch;
    scratch.AddArray("Temp");
    source->Copy("0", scratch.child("Temp"));
    plistDict* copied = scratch.child("Temp")->index(0);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->rootClass(), nullptr);
    EXPECT_EQ(copied->GetString("Name"), "A");
}

TEST(plistPath, AbsolutePathStopsAtTheRoot) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->AddArray("SmartCategories");
    root->child("SmartCategories")->AppendDict();
    plistDict* conditions = root->child("SmartCategories")->index(0)->child("Conditions");
    // Steps are joined with colons, and an array element appears under its number.
    EXPECT_EQ(conditions->AbsolutePath(), ":root:SmartCategories:0:Conditions");
    EXPECT_EQ(conditions->path(), ":root:SmartCategories:0:Conditions");
    EXPECT_EQ(root->AbsolutePath(), ":root");
    EXPECT_EQ(root->child("History")->AbsolutePath(), ":root:History");
    plistDict scratch;
    // The scratch node has no name, so its step is empty and two colons come together.
    EXPECT_EQ(scratch.child("x")->AbsolutePath(), "::x");
}

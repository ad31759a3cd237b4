#include <gtest/gtest.h>

#include "StoreTestSupport.h"

using storetest::emptyDocument;

TEST(plistSearch, FindAndFindNextWalkTheValuesInKeyOrder) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->SetString("first", "iPad Pro");
    root->AddArray("list");
    root->child("list")->AppendDict();
    root->child("list")->index(0)->SetString("Name", "iPad mini");
    root->child("list")->AppendString("IPAD Air");
    root->child("empty");
    root->AddArray("none");

    EXPECT_TRUE(doc->Find("ipad"));
    EXPECT_EQ(doc->foundDict(), root);
    EXPECT_EQ(doc->foundKey(), "first");
    EXPECT_EQ(doc->foundValue(), "iPad Pro");
    EXPECT_EQ(doc->foundType(), "string");
    EXPECT_TRUE(doc->FindNext("IPAD"));
    EXPECT_EQ(doc->foundDict(), root->child("list")->index(0));
    EXPECT_EQ(doc->foundKey(), "Name");
    EXPECT_TRUE(doc->FindNext("ipad"));
    EXPECT_EQ(doc->foundDict(), root->child("list"));
    EXPECT_EQ(doc->foundKey(), "1");
    EXPECT_FALSE(doc->FindNext("ipad"));
    EXPECT_EQ(doc->foundKey(), "1");
}

TEST(plistSearch, NothingFoundClearsTheLastHit) {
    auto doc = emptyDocument();
    doc->root()->SetString("a", "b");
    ASSERT_TRUE(doc->Find("b"));
    EXPECT_FALSE(doc->Find("zzz"));
    EXPECT_EQ(doc->foundDict(), nullptr);
    EXPECT_EQ(doc->foundKey(), "");
    EXPECT_EQ(doc->foundValue(), "");
    EXPECT_EQ(doc->foundType(), "");
}

TEST(plistSearch, ValuesOfEveryTypeAreSearchedAsText) {
    auto doc = emptyDocument();
    doc->root()->SetBoolean("flag", true);
    doc->root()->SetDate("when", QDateTime(QDate(2024, 3, 7), QTime(9, 5)));
    EXPECT_TRUE(doc->Find("true"));
    EXPECT_EQ(doc->foundType(), "boolean");
    EXPECT_TRUE(doc->Find("2024"));
    EXPECT_EQ(doc->foundKey(), "when");
}

TEST(plistSearch, AValueSetAgainIsFoundAgain) {
    auto doc = emptyDocument();
    doc->root()->SetString("a", "match");
    doc->root()->SetString("b", "match");
    ASSERT_TRUE(doc->Find("match"));
    doc->root()->SetString("a", "match again");
    EXPECT_TRUE(doc->FindNext("match"));
    EXPECT_EQ(doc->foundKey(), "a");
    EXPECT_TRUE(doc->FindNext("match"));
    EXPECT_EQ(doc->foundKey(), "b");
}

TEST(plistSearch, FindNextWithANewTextStartsOver) {
    auto doc = emptyDocument();
    doc->root()->SetString("a", "apple");
    doc->root()->SetString("b", "banana");
    doc->root()->SetString("c", "apricot");
    ASSERT_TRUE(doc->Find("an"));
    EXPECT_TRUE(doc->FindNext("ap"));
    EXPECT_EQ(doc->foundKey(), "a");
    EXPECT_EQ(doc->lastSearch(), "ap");
    EXPECT_TRUE(doc->FindNext("ap"));
    EXPECT_EQ(doc->foundKey(), "c");
}

// FindNext resumes at the last hit; a change anywhere in the tree makes it walk from the
// root again, so earlier keys that became findable are not skipped.
TEST(plistSearch, FindNextSeesChangesBeforeTheLastHit) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    root->child("early");
    root->SetString("b", "match");
    root->SetString("c", "match");
    ASSERT_TRUE(doc->Find("match"));
    EXPECT_EQ(doc->foundKey(), "b");
    root->child("early")->SetString("x", "match");
    EXPECT_TRUE(doc->FindNext("match"));
    EXPECT_EQ(doc->foundKey(), "x");
    root->SetSearchMark("b", false);
    EXPECT_TRUE(doc->FindNext("match"));
    EXPECT_EQ(doc->foundKey(), "b");
    EXPECT_TRUE(doc->FindNext("match"));
    EXPECT_EQ(doc->foundKey(), "c");
    EXPECT_FALSE(doc->FindNext("match"));
    EXPECT_FALSE(doc->FindNext("match"));
    EXPECT_EQ(doc->foundKey(), "c");
}

TEST(plistSearch, FindNextStepsThroughNestedHitsInWalkOrder) {
    auto doc = emptyDocument();
    plistDict* list = doc->root()->child("list");
    QStringList expected;
    for (int i = 0; i < 3; ++i) {
        plistDict* group = list->child(QString("g%1").arg(i));
        group->AddArray("items");
        for (int j = 0; j < 3; ++j) {
            group->child("items")->AppendString(QString("hit %1.%2").arg(i).arg(j));
            expected << QString("hit %1.%2").arg(i).arg(j);
        }
        group->SetString("other", "miss");
    }
    QStringList found;
    for (bool hit = doc->Find("HIT"); hit; hit = doc->FindNext("hit")) {
        found << doc->foundValue();
    }
    EXPECT_EQ(found, expected);
}

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "store/Preferences.h"

namespace {

class PreferencesTest : public testing::Test {
  protected:
    void TearDown() override { store::preferences().open(nullptr); }
};

TEST_F(PreferencesTest, WithoutADocumentReadsGiveTheDefaultAndWritesDoNothing) {
    const store::Preferences& prefs = store::preferences();
    prefs.setBoolean("Flag", true);
    prefs.setInteger("Count", 3);
    prefs.setString("Name", "Cube");

    EXPECT_FALSE(prefs.boolean("Flag", false));
    EXPECT_EQ(prefs.integer("Count", 7), 7);
    EXPECT_EQ(prefs.string("Name", "Lisa"), "Lisa");
    EXPECT_EQ(prefs.root(), nullptr);
    EXPECT_EQ(prefs.child("Groups"), nullptr);
}

TEST_F(PreferencesTest, AMissingKeyKeepsItsFirstDefaultAndWritesReachTheDocument) {
    const std::unique_ptr<plist> document = storetest::emptyDocument("prefs.plist");
    store::preferences().open(document.get());
    const store::Preferences& prefs = store::preferences();

    EXPECT_EQ(prefs.string("Currency", "USD"), "USD");
    EXPECT_EQ(prefs.string("Currency", "EUR"), "USD");
    prefs.setInteger("HistoryCount", 20);
    prefs.child("Groups")->SetBoolean("Desktops", false);

    EXPECT_EQ(document->root()->GetString("Currency"), "USD");
    EXPECT_EQ(document->root()->GetInteger("HistoryCount"), 20);
    EXPECT_FALSE(document->root()->child("Groups")->GetBoolean("Desktops", true));
}

// App.prefs is the handle itself: the document assigned to it is the one every reader sees.
TEST_F(PreferencesTest, AnAssignedDocumentIsKeptAndReadUntilReset) {
    store::Preferences& prefs = store::preferences();
    prefs = storetest::emptyDocument("prefs.plist");
    prefs.setString("Units", "Metric");
    EXPECT_EQ(prefs->root()->GetString("Units"), "Metric");
    EXPECT_EQ(prefs.string("Units", "US"), "Metric");

    prefs.reset();
    EXPECT_FALSE(prefs);
    EXPECT_EQ(prefs.string("Units", "US"), "US");
}

}  // namespace

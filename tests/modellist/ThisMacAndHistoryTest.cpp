// The This Mac and History lists.
#include <gtest/gtest.h>

#include "ModelListFixture.h"
#include "kit/ScriptedPrompts.h"
#include "store/AppServices.h"
#include "store/plistDict.h"

namespace {

class ThisMacTest : public test::ModelListFixture {
  protected:
    void TearDown() override {
        appServices().RunningOnThisMac.clear();
        ModelListFixture::TearDown();
    }

    void findMyMac(const QString& identifier) {
        appServices().RunningOnThisMac = identifier;
        list().removeAllRows();
        window->FindMyMac();
    }

    test::MemoryCatalog catalog;
};

TEST_F(ThisMacTest, IdentifierMatchesAsAWholeIdentifier) {
    const struct {
        const char* machID;
        bool listed;
    } cases[] = {
        {"Mac14,2", true},
        {"iMac14,2", false},
        {"Mac14,20", false},
        {"Mac14,1, Mac14,2", true},
        {"Mac14,1,Mac14,2", true},
        {"(Mac14,2)", true},
        {"Models Mac14,2 and Mac14,3", true},
        {"mac14,2", true},
        {"Mac14", false},
        {"", false},
    };
    QStringList expected;
    for (const auto& c : cases) {
        catalog.addModel("MacBookAir", {{"ModelName", c.machID}, {"MachID", c.machID}});
        if (c.listed) {
            expected << c.machID;
        }
    }
    kit::ScriptedPrompts prompts;
    prompts.answerAlert(kit::AlertButton::Action);
    findMyMac("Mac14,2");
    EXPECT_EQ(column(0), expected);
}

TEST_F(ThisMacTest, SeveralMatchesAreListedInCategoryOrderAndTheAlertComesOnce) {
    catalog.addModel("iMacs", {{"ModelName", "iMac one"}, {"MachID", "Mac15,4"}});
    catalog.addModel("PowerMacs", {{"ModelName", "Outside"}, {"MachID", "Mac15,4"}});
    catalog.addModel("eMacs", {{"ModelName", "eMac"}, {"MachID", "Mac15,4"}});
    catalog.addModel("iMacs", {{"ModelName", "iMac two"}, {"MachID", "Mac15,4"}});
    {
        kit::ScriptedPrompts prompts;
        prompts.answerAlert(kit::AlertButton::Action);
        findMyMac("Mac15,4");
        ASSERT_EQ(prompts.alerts().size(), 1u);
        EXPECT_EQ(prompts.alerts()[0].message,
                  "Vellotrix has found more than one model with your Model Identifier.");
    }
    EXPECT_EQ(column(0), (QStringList{"eMac", "iMac one", "iMac two"}));
    EXPECT_EQ(column(2), (QStringList{"eMacs", "iMacs", "iMacs"}));
    {
        kit::ScriptedPrompts prompts;
        findMyMac("Mac15,4");
        EXPECT_TRUE(prompts.alerts().empty());
        EXPECT_EQ(list().rowCount(), 3);
    }
    prefs()->Remove("MultipleFindMyMac");
    kit::ScriptedPrompts prompts;
    prompts.answerAlert(kit::AlertButton::Action);
    findMyMac("Mac15,4");
    EXPECT_EQ(prompts.alerts().size(), 1u);
}

TEST_F(ThisMacTest, OneMatchShowsNoAlert) {
    catalog.addModel("MacStudios", {{"ModelName", "Studio"}, {"MachID", "Mac13,1"}});
    kit::ScriptedPrompts prompts;
    findMyMac("Mac13,1");
    EXPECT_EQ(column(0), QStringList{"Studio"});
    EXPECT_TRUE(prompts.alerts().empty());
}

TEST_F(ThisMacTest, EmptyIdentifierListsNothingAndShowsNoAlert) {
    catalog.addModel("iMacs", {{"ModelName", "A"}, {"MachID", ""}});
    catalog.addModel("iMacs", {{"ModelName", "B"}});
    catalog.addModel("iMacs", {{"ModelName", "C"}, {"MachID", "iMac1,1"}});
    kit::ScriptedPrompts prompts;
    findMyMac("");
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_TRUE(prompts.alerts().empty());
}

TEST_F(ThisMacTest, PatternCharactersInTheIdentifierAreOnlyText) {
    catalog.addModel("iMacs", {{"ModelName", "A"}, {"MachID", "iMac1,1"}});
    kit::ScriptedPrompts prompts;
    findMyMac("iMac1.1");
    findMyMac(".*");
    EXPECT_EQ(list().rowCount(), 0);
}

class HistoryTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            catalog.addModel("iMacs", {{"ModelName", name}});
        }
        catalog.addModel("Phones", {{"ModelName", "Phone"}});
        prefs()->AddArray("History");
    }

    plistDict* addEntry(const QString& category, qint64 index) {
        plistDict* history = prefs()->child("History");
        history->AppendDict();
        plistDict* entry = history->index(history->count() - 1);
        entry->SetString("Category", category);
        entry->SetInteger("Index", index);
        return entry;
    }

    test::MemoryCatalog catalog;
};

TEST_F(HistoryTest, SortDirectionChoosesTheOrder) {
    addEntry("iMacs", 2);
    addEntry("Phones", 0);
    addEntry("iMacs", 0);
    const struct {
        int direction;
        QStringList names;
    } cases[] = {{1, {"C", "Phone", "A"}}, {-1, {"A", "Phone", "C"}}, {0, {}}, {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        prefs()->SetInteger("SortDirection", c.direction);
        list().removeAllRows();
        window->AddHistory();
        EXPECT_EQ(column(0), c.names);
    }
}

TEST_F(HistoryTest, MissingSortDirectionIsStoredAsAscending) {
    addEntry("iMacs", 1);
    addEntry("iMacs", 0);
    window->AddHistory();
    EXPECT_EQ(column(0), (QStringList{"B", "A"}));
    EXPECT_EQ(prefs()->GetInteger("SortDirection", 0), 1);
}

TEST_F(HistoryTest, IndexesOutsideTheCategoryAreSkipped) {
    addEntry("iMacs", 0);
    addEntry("iMacs", 3);
    addEntry("iMacs", -1);
    addEntry("Phones", 1);
    addEntry("NoSuchCategory", 0);
    addEntry("iMacs", 2);
    window->AddHistory();
    EXPECT_EQ(column(0), (QStringList{"A", "C"}));
}

TEST_F(HistoryTest, MissingFieldsReadAsDefaultsAndAreStored) {
    plistDict* noIndex = addEntry("iMacs", 0);
    noIndex->Remove("Index");
    plistDict* noCategory = addEntry("iMacs", 1);
    noCategory->Remove("Category");
    window->AddHistory();
    EXPECT_EQ(column(0), QStringList{"A"});
    EXPECT_EQ(noIndex->GetInteger("Index", 9), 0);
    EXPECT_TRUE(noCategory->Exists("Category"));
}

TEST_F(HistoryTest, EmptyOrMissingHistoryListsNothing) {
    window->AddHistory();
    EXPECT_EQ(list().rowCount(), 0);
    prefs()->Remove("History");
    window->AddHistory();
    EXPECT_EQ(list().rowCount(), 0);
    EXPECT_FALSE(prefs()->Exists("History"));
}

}  // namespace

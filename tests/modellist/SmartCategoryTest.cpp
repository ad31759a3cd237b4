// Smart Categories: the condition matcher, and the rows a Smart Category lists.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ModelListFixture.h"
#include "mainwindow/SmartCategoryMatching.h"
#include "store/CatalogCategories.h"

namespace {

using SmartCategoryMatching::Condition;
using SmartCategoryMatching::Test;

TEST(SmartCategoryMatching, ConditionsByType) {
    const std::tuple<const char*, const char*, qint64, const char*, qint64, bool> cases[] = {
        // Type, SearchString, ColorLabelSelection, value, colour label, satisfied
        {"Contains", "G5", 0, "PowerPC g5", 1, true},
        {"contains", "G5", 0, "Dual G5 2.0 GHz", 1, true},
        {"Contains", "G5", 0, "PowerPC G4", 1, false},
        {"Contains", "G5", 0, "", 1, false},
        {"Contains", "", 0, "anything", 1, true},
        {"Contains", "", 0, "", 1, false},
        {"Does not contain", "G5", 0, "PowerPC G4", 1, true},
        {"DOES NOT CONTAIN", "G5", 0, "powerpc g5", 1, false},
        {"Does not contain", "G5", 0, "", 1, false},
        {"Does not contain", "", 0, "anything", 1, false},
        {"ColorLabel", "ignored", 1, "", 1, true},
        {"colorlabel", "", 3, "PowerPC G5", 1, false},
        {"ColorLabel", "", 3, "", 3, true},
        {"Equals", "G5", 0, "G5", 1, false},
        {"", "G5", 0, "G5", 1, false},
    };
    for (const auto& [type, search, selection, value, label, expected] : cases) {
        const Condition condition{SmartCategoryMatching::TestNamed(type), search, selection};
        EXPECT_EQ(SmartCategoryMatching::Satisfied(condition, value, label), expected)
            << type << " '" << search << "' on '" << value << "' label " << label;
    }
}

TEST(SmartCategoryMatching, AnyNeedsOneAndEverythingElseNeedsAll) {
    const std::tuple<const char*, qsizetype, qsizetype, bool> cases[] = {
        {"Any", 1, 2, true},  {"any", 0, 2, false},  {"ANY", 2, 2, true},  {"Any", 0, 0, false},
        {"All", 1, 2, false}, {"All", 2, 2, true},   {"", 1, 2, false},    {"", 2, 2, true},
        {"All", 0, 0, true},  {"Most", 1, 2, false}, {"Most", 2, 2, true},
    };
    for (const auto& [matchCondition, satisfied, conditions, expected] : cases) {
        EXPECT_EQ(SmartCategoryMatching::Matches(matchCondition, satisfied, conditions), expected)
            << matchCondition << " " << satisfied << "/" << conditions;
    }
}

struct StoredCondition {
    QString specification;
    QString type;
    QString searchString;
    qint64 colorLabelSelection = 0;
};

class SmartCategoryListTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        model("iMacs", "iMac G5", "U-1", "PowerPC G5")->SetString("Comments", "first");
        model("iMacs", "iMac G4", "U-2", "PowerPC G4");
        model("iMacs", "iMac Intel", "U-3", nullptr)->SetString("SupportStatus", "Obsolete");
        model("PowerMacs", "Power Mac G5", "U-4", "Dual g5");
        model("Phones", "iPhone", "U-5", "");
        plistDict* notes = annotations()->child("ModelData")->child("U-2");
        notes->SetString("Comments", "My first Mac");
        notes->SetInteger("ColorLabel", 3);
        annotations()->AddArray("SmartCategories");
        selectSidebarRow(*window->clist, "Smart");
    }

    plistDict* model(const char* category, const char* name, const char* uuid,
                     const char* processor) {
        plistDict* record = catalog.addModel(category, {{"ModelName", name}, {"UUID", uuid}});
        if (processor != nullptr) {
            record->SetString("Processor", processor);
        }
        return record;
    }

    // Stores a Smart Category; a null match condition leaves the key out.
    void addSmartCategory(const QString& uuid, const char* matchCondition,
                          const std::vector<StoredCondition>& conditions) {
        plistDict* all = annotations()->child("SmartCategories");
        all->AppendDict();
        plistDict* smart = all->index(all->count() - 1);
        smart->SetString("UUID", uuid);
        if (matchCondition != nullptr) {
            smart->SetString("MatchCondition", matchCondition);
        }
        smart->AddArray("Conditions");
        plistDict* rows = smart->child("Conditions");
        for (const StoredCondition& c : conditions) {
            rows->AppendDict();
            plistDict* row = rows->index(rows->count() - 1);
            row->SetString("SearchSpecification", c.specification);
            row->SetString("SearchString", c.searchString);
            row->SetString("Type", c.type);
            if (c.type == "ColorLabel") {
                row->SetInteger("ColorLabelSelection", c.colorLabelSelection);
            }
        }
    }

    // The names listed for the Smart Category, as the sidebar's load asks for them.
    QStringList listed(const QString& uuid) {
        list().removeAllRows();
        for (const QString& key : InfoWindowMethods::VXGlobalCategoryList) {
            window->AddBySmartCategory(key, uuid);
        }
        QStringList names = column(0);
        names.sort();
        return names;
    }

    test::MemoryCatalog catalog;
};

TEST_F(SmartCategoryListTest, ListsTheModelsThatMeetTheConditions) {
    const StoredCondition g5{"Processor", "Contains", "G5"};
    const StoredCondition label3{"ColorLabel", "ColorLabel", "", 3};
    struct Case {
        const char* name;
        const char* matchCondition;
        std::vector<StoredCondition> conditions;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"contains", "All", {g5}, {"Power Mac G5", "iMac G5"}},
        {"does not contain", "All", {{"Processor", "Does not contain", "G5"}}, {"iMac G4"}},
        {"notes, not the catalog field", "All", {{"Comments", "Contains", "first"}}, {"iMac G4"}},
        {"no notes", "All", {{"comments", "Does not contain", "zzz"}}, {"iMac G4"}},
        {"one of two under Any", "Any", {g5, label3}, {"Power Mac G5", "iMac G4", "iMac G5"}},
        {"any in capitals", "ANY", {g5, label3}, {"Power Mac G5", "iMac G4", "iMac G5"}},
        {"one of two under All", "All", {g5, label3}, {}},
        {"missing match condition", nullptr, {g5, label3}, {}},
        {"unknown type under All", "All", {g5, {"Processor", "Equals", "G5"}}, {}},
        {"unknown type under Any",
         "Any",
         {g5, {"Processor", "Equals", "G5"}},
         {"Power Mac G5", "iMac G5"}},
        {"no conditions under Any", "Any", {}, {}},
        {"no conditions under All",
         "All",
         {},
         {"Power Mac G5", "iMac G4", "iMac G5", "iMac Intel", "iPhone"}},
    };
    prefs()->SetBoolean("HideVintageandObsolete", true);
    int number = 0;
    for (const Case& c : cases) {
        const QString uuid = QStringLiteral("SC-%1").arg(++number);
        addSmartCategory(uuid, c.matchCondition, c.conditions);
        EXPECT_EQ(listed(uuid), c.expected) << c.name;
    }
}

TEST_F(SmartCategoryListTest, NoLabelMatchesUnlabelledModelsAndLeavesTheirEntries) {
    addSmartCategory("SC-NONE", "All", {{"ColorLabel", "ColorLabel", "", 1}});
    EXPECT_EQ(listed("SC-NONE"), (QStringList{"Power Mac G5", "iMac G5", "iMac Intel", "iPhone"}));
    for (const char* uuid : {"U-1", "U-3", "U-4", "U-5"}) {
        const plistDict* entry = annotations()->FindChild("ModelData")->FindChild(uuid);
        ASSERT_NE(entry, nullptr) << uuid;
        EXPECT_EQ(entry->ReadText("ColorLabel"), "1") << uuid;
    }
}

TEST_F(SmartCategoryListTest, FoundByUUIDIgnoringCaseEveryCopyListing) {
    addSmartCategory("sc-twin", "All", {{"Processor", "Contains", "G4"}});
    addSmartCategory("SC-TWIN", "Any", {{"Processor", "Contains", "g4"}});

    EXPECT_EQ(listed("Sc-Twin"), (QStringList{"iMac G4", "iMac G4"}));
    EXPECT_TRUE(listed("SC-MISSING").isEmpty());

    window->clist->setSelectedRow(-1);
    EXPECT_TRUE(listed("SC-TWIN").isEmpty());
}

}  // namespace

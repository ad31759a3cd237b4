// Compare, delete, export, open and print the selected rows of the model list.
#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

using Columns = std::vector<std::pair<QString, qint64>>;

const QString kCountAlert = "More than one model must be selected to use Compare.";
const QString kCategoryAlert =
    "Models can only be compared against other models of the same category.";

struct CompareCase {
    const char* name;
    std::vector<QString> categories;  // one catalog row each, index = position
    std::vector<int> selected;
    QString alert;  // empty: compared
    Columns columns;
};

class Comparing : public test::CommandsTest, public ::testing::WithParamInterface<CompareCase> {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        recordWindows();
        seams::registry().IWCWBuildComparison = [this](bool forPrint,
                                                       const seams::ComparedModels& models) {
            EXPECT_FALSE(forPrint);
            for (const seams::ComparedModel& model : models) {
                built.emplace_back(model.category, model.index);
            }
            return true;
        };
    }
    Columns built;
};

TEST_P(Comparing, TakesUpToFourRowsOfOneFamily) {
    const CompareCase& c = GetParam();
    std::vector<std::vector<QString>> rows;
    for (size_t i = 0; i < c.categories.size(); ++i) {
        rows.push_back({"Model", c.categories[i], QString::number(i), "uuid"});
    }
    listCatalogRows(rows);
    window()->mlist->setSelectedRow(-1);
    for (int row : c.selected) {
        window()->mlist->setRowSelected(row, true);
    }
    prefs()->AddArray("Comparison");
    prefs()->child("Comparison")->AppendDict();  // left from an earlier comparison
    kit::ScriptedPrompts prompts;
    if (!c.alert.isEmpty()) {
        prompts.answerAlert(kit::AlertButton::Action);
    }

    window()->CompareModels();

    EXPECT_EQ(comparedColumns(), c.columns);
    if (c.alert.isEmpty()) {
        EXPECT_EQ(built, c.columns);
        EXPECT_EQ(comparisonsLoaded, 1);
    } else {
        ASSERT_EQ(prompts.alerts().size(), 1u);
        EXPECT_EQ(prompts.alerts()[0].message, c.alert);
        EXPECT_EQ(comparisonsLoaded, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Selections, Comparing,
    ::testing::Values(
        CompareCase{"noRow", {"iMacs", "iMacs"}, {}, kCountAlert, {}},
        CompareCase{"oneRow", {"iMacs", "iMacs"}, {1}, kCountAlert, {{"iMacs", 1}}},
        CompareCase{"fiveMacs",
                    {"iMacs", "MacPros", "eMacs", "Macminis", "PowerBooks"},
                    {0, 1, 2, 3, 4},
                    "",
                    {{"iMacs", 0}, {"MacPros", 1}, {"eMacs", 2}, {"Macminis", 3}}},
        CompareCase{"iMacAndMacBookPro",
                    {"iMacs", "Phones", "MacBookPros"},
                    {0, 2},
                    "",
                    {{"iMacs", 0}, {"MacBookPros", 2}}},
        CompareCase{
            "iPadAndiPadPro", {"iPads", "iPadPros"}, {0, 1}, "", {{"iPads", 0}, {"iPadPros", 1}}},
        CompareCase{"twoPhones", {"Phones", "Phones"}, {0, 1}, "", {{"Phones", 0}, {"Phones", 1}}},
        CompareCase{"iPadAndiPhone",
                    {"iPads", "Phones"},
                    {0, 1},
                    kCategoryAlert,
                    {{"iPads", 0}, {"Phones", 1}}},
        CompareCase{"phoneAndWatch",
                    {"Phones", "Watches"},
                    {0, 1},
                    kCategoryAlert,
                    {{"Phones", 0}, {"Watches", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

class MyModelsCommands : public test::CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        recordWindows();
        addMyModel("entry-a", "model-a", false);
        addMyModel("entry-b", "model-b", false);
        addMyModel("entry-c", "model-c", false);
        shownWindow();
        selectAndLoad(*window()->mmlist, "My Models");
        listMyModelsRows({{"A", "Model A", "model-a", "entry-a"},
                          {"B", "Model B", "model-b", "entry-b"},
                          {"C", "Model C", "model-c", "entry-c"}});
    }

    QStringList entryUUIDs() const {
        QStringList uuids;
        plistDict* entries = VXUserData::MyModels->root()->child("MyModels");
        for (qint64 i = 0; i < entries->count(); ++i) {
            uuids << entries->index(i)->GetString("UUID");
        }
        return uuids;
    }
};

TEST_F(MyModelsCommands, DeletingTwoEntriesAsksFirstAndCancelKeepsThem) {
    selectListRows({0, 2});
    kit::ScriptedPrompts prompts;
    prompts.answerAlert(kit::AlertButton::Cancel);
    prompts.answerAlert(kit::AlertButton::Action);

    EXPECT_TRUE(choose("FileDeleteMyModel"));
    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts()[0].message, "Are you sure you want to delete these items?");
    EXPECT_EQ(entryUUIDs(), QStringList({"entry-a", "entry-b", "entry-c"}));
    EXPECT_EQ(window()->mlist->rowCount(), 3);

    selectListRows({2});
    EXPECT_TRUE(choose("FileDeleteMyModel"));
    EXPECT_EQ(prompts.alerts()[1].message, "Are you sure you want to delete this item?")
        << "a new request starts from no marks";
    EXPECT_EQ(entryUUIDs(), QStringList({"entry-a", "entry-b"}));
    EXPECT_EQ(window()->mlist->rowCount(), 0) << "emptied at once";
    ASSERT_TRUE(test::waitUntil([this] { return window()->mlist->rowCount() == 2; }));
    EXPECT_EQ(window()->mlist->cell(1, 4), "entry-b");
}

TEST_F(MyModelsCommands, NoMarkedEntryAsksNothing) {
    window()->mlist->setCell(1, 4, " ");
    selectListRows({1});
    kit::ScriptedPrompts prompts;
    window()->RemoveMyModelEntry(false);
    EXPECT_TRUE(prompts.alerts().empty());
    EXPECT_EQ(entryUUIDs().size(), 3);
}

TEST_F(MyModelsCommands, ExportPassesTheSelectedEntriesInListOrder) {
    selectListRows({2, 0});
    const QString file = test::TestEnvironment::temporaryFolder() + "/export.xml";
    kit::ScriptedPrompts prompts;
    prompts.answerSaveFile(file);
    EXPECT_TRUE(choose("FileExport"));
    plist exported(file);
    plistDict* entries = exported.root()->child("MyModels");
    ASSERT_EQ(entries->count(), 2);
    EXPECT_EQ(entries->index(0)->GetString("ModelUUID"), "model-a");
    EXPECT_EQ(entries->index(1)->GetString("ModelUUID"), "model-c");

    selectListRows({});
    window()->ExportMyModels();
    EXPECT_EQ(prompts.savePanels().size(), 1u) << "nothing selected: no panel";
}

// The entry is found by its UUID at that moment: its row's index may be stale.
TEST_F(MyModelsCommands, OpenAndPrintFindTheEntryByItsUUID) {
    window()->mlist->setCell(2, 5, "0");
    selectListRows({2});
    EXPECT_TRUE(choose("FileOpen"));
    EXPECT_TRUE(choose("FilePrint"));
    EXPECT_EQ(editors, (Columns{{"entry-c", 2}}));
    EXPECT_EQ(printed, (Columns{{"model-c", 2}}));

    window()->mlist->setCell(1, 4, "entry-gone");
    selectListRows({1});
    window()->_FileOpen_Action();
    window()->_FilePrint_Action();
    EXPECT_EQ(editors.size(), 1u);
    EXPECT_EQ(printed.size(), 1u);
}

TEST_F(MyModelsCommands, ACatalogRowIsPrintedByItsCategoryAndIndex) {
    selectAndLoad(*window()->clist, "All Models");
    listCatalogRows({{"iMac G3", "iMacs", "4", "uuid-a"}});
    selectListRows({0});
    EXPECT_TRUE(choose("FilePrint"));
    EXPECT_TRUE(choose("FileOpen"));
    EXPECT_EQ(printed, (Columns{{"iMacs", 4}}));
}

class SmartCategoryCommands : public test::CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        recordWindows();
        addSmartCategory("Fast Macs", "0123456789abcdef0123456789abcdef");
        prefs()->child("Groups")->SetBoolean("Smart Categories", true);
        shownWindow();
    }
};

TEST_F(SmartCategoryCommands, NewAndEditReachTheEditorEditNeedsASmartCategoryRow) {
    window()->clist->setSelectedRow(-1);
    EXPECT_TRUE(window()->_FileEditSmartCategory_Action());
    EXPECT_TRUE(smartCategoryEdits.isEmpty());
    EXPECT_TRUE(choose("FileNewSmartCategory"));
    selectAndLoad(*window()->clist, "Fast Macs");
    EXPECT_TRUE(choose("FileEditSmartCategory"));
    EXPECT_EQ(smartCategoryEdits, QStringList({"", "0123456789abcdef0123456789abcdef"}));
}

}  // namespace

#include "SmartCategoryFixture.h"
#include "kit/PopupMenu.h"
#include "store/plist.h"

namespace test {
namespace {

class SaveCategoryTest : public SmartCategoryTest {
  protected:
    // The stored conditions as "key|search text|type|label".
    QStringList storedConditions(qint64 entry) {
        QStringList conditions;
        plistDict* stored = smartCategories()->index(entry)->child("Conditions");
        for (qint64 i = 0; i < stored->count(); ++i) {
            plistDict* c = stored->index(i);
            conditions << QStringList{c->ReadText("SearchSpecification"),
                                      c->ReadText("SearchString"), c->ReadText("Type"),
                                      c->ReadText("ColorLabelSelection")}
                              .join('|');
        }
        return conditions;
    }
};

TEST_F(SaveCategoryTest, AnUntouchedNewCategoryGetsTheDefaultsAndANewUUID) {
    SmartCategory* editor = newEditor();
    dragSpecification(*editor, "Processor Type", 0);
    editor->PushButton1->click();

    ASSERT_EQ(smartCategories()->count(), 1);
    plistDict* entry = smartCategories()->index(0);
    EXPECT_EQ(entry->ReadText("Name"), "untitled smart category");
    EXPECT_EQ(entry->ReadText("MatchCondition"), "Any");
    EXPECT_EQ(entry->ReadText("UUID").size(), 32);
    EXPECT_EQ(storedConditions(0), QStringList({"Processor||Contains|"}));
    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
}

TEST_F(SaveCategoryTest, ANameLikeTheSidebarGroupGetsAOne) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"smart categories", "smart categories1"},
                 {"SMART Categories", "SMART Categories1"},
                 {"Smart Categories ", "Smart Categories "},
                 {"Smart Category", "Smart Category"},
                 {"", ""}};
    qint64 entry = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SmartCategory* editor = newEditor();
        dragSpecification(*editor, "Name", 0);
        editor->name->setText(c.typed);
        editor->SaveCategory();
        EXPECT_EQ(smartCategories()->index(entry++)->ReadText("Name"), c.stored);
    }
}

TEST_F(SaveCategoryTest, AnEmptyRowShowsTheAlertAndWritesNothing) {
    addSmartCategory("G5", "AB12", "All", {{"Processor", "G5", "Contains"}});
    SmartCategory* editor = editorOf("AB12");
    pressSegment(*editor, 0, 0);
    pressSegment(*editor, 0, 0);
    dragSpecification(*editor, "Ethernet", 2);
    prompts_.answerAlert(kit::AlertButton::Action);

    editor->PushButton1->click();

    ASSERT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_EQ(prompts_.alerts()[0].message, "Empty specification field.");
    EXPECT_EQ(SmartCategory::ExistingInstance(), editor);
    EXPECT_EQ(smartCategories()->count(), 1);
    EXPECT_EQ(storedConditions(0), QStringList({"Processor|G5|Contains|"}));

    pressSegment(*editor, 1, 1);
    editor->PushButton1->click();
    EXPECT_EQ(storedConditions(0), QStringList({"Processor|G5|Contains|", "Ethernet||Contains|"}));
}

TEST_F(SaveCategoryTest, FewerRowsLeaveFewerConditionsAndLabelsAreStoredByNumber) {
    addSmartCategory("Five", "AB12", "Any",
                     {{"Processor", "G5", "Contains"},
                      {"RAMMax", "1", "Contains"},
                      {"USB", "2", "Contains"},
                      {"FireWire", "800", "Does not contain"},
                      {"ColorLabel", "", "ColorLabel", 4}});
    SmartCategory* editor = editorOf("AB12");
    for (int row : {3, 2, 1}) {
        pressSegment(*editor, row, 1);
    }
    editor->containsmenu(0)->SetSelectedRowIndex(-1);
    editor->PushButton1->click();
    EXPECT_EQ(storedConditions(0),
              QStringList({"Processor|G5|Does not contain|", "ColorLabel||ColorLabel|4"}));

    const struct {
        int entry;
        const char* label;
    } labels[] = {{0, "1"}, {1, "3"}, {6, "8"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.entry);
        editor = editorOf("AB12");
        editor->searchstring(1)->setText("kept");
        editor->containsmenu(1)->SetSelectedRowIndex(l.entry);
        editor->PushButton1->click();
        EXPECT_EQ(storedConditions(0)[1], QString("ColorLabel|kept|ColorLabel|") + l.label);
    }
}

TEST_F(SaveCategoryTest, NewCategoriesGetDistinctUUIDsInTheOrderSaved) {
    for (const char* name : {"First", "Second"}) {
        SmartCategory* editor = newEditor();
        dragSpecification(*editor, "Name", 0);
        editor->name->setText(name);
        editor->PushButton1->click();
    }
    ASSERT_EQ(smartCategories()->count(), 2);
    EXPECT_EQ(smartCategories()->index(0)->ReadText("Name"), "First");
    EXPECT_EQ(smartCategories()->index(1)->ReadText("Name"), "Second");
    EXPECT_NE(smartCategories()->index(0)->ReadText("UUID"),
              smartCategories()->index(1)->ReadText("UUID"));
}

TEST_F(SaveCategoryTest, TheEditedEntryIsFoundByItsUUIDWhenSaved) {
    addSmartCategory("Old", "AAAA", "All", {{"Processor", "G3", "Contains"}});
    addSmartCategory("Edited", "BBBB", "All", {{"Processor", "G4", "Contains"}});
    SmartCategory* editor = editorOf("bbbb");
    editor->name->setText("Edited again");

    smartCategories()->Remove(qint64(0));
    editor->PushButton1->click();
    ASSERT_EQ(smartCategories()->count(), 1);
    EXPECT_EQ(smartCategories()->index(0)->ReadText("Name"), "Edited again");

    editor = editorOf("BBBB");
    smartCategories()->Remove(qint64(0));
    editor->PushButton1->click();
    ASSERT_EQ(smartCategories()->count(), 1);
    EXPECT_EQ(smartCategories()->index(0)->ReadText("UUID"), "BBBB");
    EXPECT_EQ(storedConditions(0), QStringList({"Processor|G4|Contains|"}));
}

}  // namespace
}  // namespace test

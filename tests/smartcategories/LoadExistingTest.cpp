#include <QGroupBox>

#include "SmartCategoryFixture.h"
#include "kit/PopupMenu.h"
#include "mymodels/VXUserData.h"
#include "smartcategories/SCConditionsListbox.h"
#include "store/plist.h"

namespace test {
namespace {

using LoadExistingTest = SmartCategoryTest;

TEST_F(LoadExistingTest, TheDefaultSmartCategoryLoads) {
    VXUserData::AddDefaultSmartCategory();
    addSmartCategory("Other", "FFFF", "Any", {});
    const QString uuid = smartCategories()->index(0)->ReadText("UUID");

    SmartCategory* editor = editorOf(uuid.toLower());

    EXPECT_EQ(editor->name->text(), "Models with a G5 processor");
    EXPECT_EQ(editor->name->selectedText(), "Models with a G5 processor");
    EXPECT_EQ(editor->mc->SelectedRowIndex(), 1);
    ASSERT_EQ(editor->ConditionCount(), 1);
    EXPECT_EQ(editor->attributestring(0)->cell(0, 0), "Processor Type");
    EXPECT_EQ(editor->attributestring(0)->cell(0, 1), "Processor");
    EXPECT_EQ(editor->attributestring(0)->rowTag(0).toString(), "sb.spec");
    EXPECT_EQ(editor->containsmenu(0)->SelectedRowIndex(), 0);
    EXPECT_EQ(editor->searchstring(0)->text(), "G5");
    EXPECT_EQ(editor->SmartIndex, 0);
    EXPECT_FALSE(editor->AddNew);
    EXPECT_EQ(editor->contentSize().height(), 470);
}

TEST_F(LoadExistingTest, TheMatchRuleIsAnyOnlyForAny) {
    const struct {
        const char* stored;
        int entry;
    } cases[] = {{"ANY", 0}, {"any", 0}, {"All", 1}, {"", 1}, {"either", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        addSmartCategory("Match", "M" + QString(c.stored), c.stored, {});
        SmartCategory* editor = editorOf("M" + QString(c.stored));
        EXPECT_EQ(editor->mc->SelectedRowIndex(), c.entry);
        editor->close();
    }
}

TEST_F(LoadExistingTest, ConditionsLoadWithTheirNamesModesAndLabels) {
    addSmartCategory("Mixed", "AB12", "Any",
                     {{"AltitudeMetric", "3000", "Contains"},
                      {"rom", "512", "Does not contain"},
                      {"ColorLabel", "kept", "ColorLabel", 1},
                      {"ColorLabel", "", "ColorLabel", 3},
                      {"ColorLabel", "", "ColorLabel", 8},
                      {"ColorLabel", "", "ColorLabel", 2},
                      {"ColorLabel", "", "ColorLabel", 12},
                      {"NoSuchKey", "x", "Matches"},
                      {"ColorLabel", "y", "Does not contain"}});
    SmartCategory* editor = editorOf("AB12");

    const struct {
        const char* name;
        const char* key;
        int entry;
        bool labels;
        const char* text;
    } rows[] = {{"Maximum Operating Altitude (Metric)", "AltitudeMetric", 0, false, "3000"},
                {"Language Memory (ROM)", "rom", 1, false, "512"},
                {"Color Label", "ColorLabel", 0, true, "kept"},
                {"Color Label", "ColorLabel", 1, true, ""},
                {"Color Label", "ColorLabel", 6, true, ""},
                {"Color Label", "ColorLabel", 0, true, ""},
                {"Color Label", "ColorLabel", 0, true, ""},
                {"", "NoSuchKey", 0, false, "x"},
                {"Color Label", "ColorLabel", 1, false, "y"}};
    ASSERT_EQ(editor->ConditionCount(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(editor->attributestring(i)->cell(0, 0), rows[i].name);
        EXPECT_EQ(editor->attributestring(i)->cell(0, 1), rows[i].key);
        EXPECT_EQ(editor->containsmenu(i)->SelectedRowIndex(), rows[i].entry);
        EXPECT_EQ(editor->containsmenu(i)->RowCount(), rows[i].labels ? 7 : 2);
        EXPECT_EQ(editor->searchstring(i)->isEnabled(), !rows[i].labels);
        EXPECT_EQ(editor->searchstring(i)->text(), rows[i].text);
    }
}

TEST_F(LoadExistingTest, ThirteenConditionsAllLoadAndNoneCanBeAdded) {
    std::vector<StoredCondition> conditions(13, {"Processor", "G", "Contains"});
    addSmartCategory("Many", "AB12", "All", conditions);
    SmartCategory* editor = editorOf("AB12");

    ASSERT_EQ(editor->ConditionCount(), 13);
    EXPECT_EQ(
        editor->attributestring(12)->mapTo(editor, QPoint(0, 0)).y() - editor->contentsRect().top(),
        728);
    EXPECT_EQ(editor->contentSize().height(), 830);
    pressSegment(*editor, 0, 0);
    EXPECT_EQ(editor->ConditionCount(), 13);
}

TEST_F(LoadExistingTest, AnUnknownIdentifierClosesTheEditorAndWritesNothing) {
    addSmartCategory("Kept", "AB12", "All", {{"Processor", "G5", "Contains"}});
    editorOf("CD34");
    EXPECT_EQ(SmartCategory::ExistingInstance(), nullptr);
    EXPECT_EQ(smartCategories()->count(), 1);
    EXPECT_EQ(smartCategories()->index(0)->ReadText("Name"), "Kept");
}

TEST_F(LoadExistingTest, LoadThenOKWritesBackTheSameEntry) {
    addSmartCategory("First", "AAAA", "All", {});
    plistDict* entry = addSmartCategory("Round trip", "AB12", "Any",
                                        {{"ColorLabel", "note", "ColorLabel", 5},
                                         {"ROM", "4 MB", "Does not contain"},
                                         {"Comments", "", "Contains"}});
    entry->SetString("Extra", "kept");
    const QString before = [&] {
        QStringList texts;
        plistDict* conditions = entry->child("Conditions");
        for (qint64 i = 0; i < conditions->count(); ++i) {
            plistDict* c = conditions->index(i);
            texts << c->ReadText("SearchSpecification") + c->ReadText("SearchString") +
                         c->ReadText("Type") + c->ReadText("ColorLabelSelection");
        }
        return texts.join(';');
    }();

    editorOf("AB12")->PushButton1->click();

    ASSERT_EQ(smartCategories()->count(), 2);
    plistDict* saved = smartCategories()->index(1);
    EXPECT_EQ(saved->ReadText("UUID"), "AB12");
    EXPECT_EQ(saved->ReadText("Name"), "Round trip");
    EXPECT_EQ(saved->ReadText("MatchCondition"), "Any");
    EXPECT_EQ(saved->ReadText("Extra"), "kept");
    QStringList after;
    plistDict* conditions = saved->child("Conditions");
    for (qint64 i = 0; i < conditions->count(); ++i) {
        plistDict* c = conditions->index(i);
        after << c->ReadText("SearchSpecification") + c->ReadText("SearchString") +
                     c->ReadText("Type") + c->ReadText("ColorLabelSelection");
    }
    EXPECT_EQ(after.join(';'), before);
}

}  // namespace
}  // namespace test

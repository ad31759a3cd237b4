/*
 * Checks the table of specifications and the list that shows it in the editor. The table is tested
 * by itself for its size, names and keys. The list is then filtered by typing into the search
 * field, and its rows are read back in the order shown. The last test takes the drag data of
 * listed rows, which joins the visible name to the key from the table.
 */
#include <QMimeData>
#include <QSet>
#include <QtTest/QTest>

#include "SmartCategoryFixture.h"
#include "kit/SearchField.h"
#include "smartcategories/AlternatingListbox.h"
#include "smartcategories/SpecificationDrag.h"
#include "smartcategories/SpecificationVocabulary.h"

namespace test {
namespace {

using smartcategories::SpecificationVocabulary;
using SpecificationListTest = SmartCategoryTest;

// Keeps the order of the rows, so comparing the result checks the sorting as well as the contents.
QStringList listedNames(const SmartCategory& editor) {
    QStringList names;
    for (int row = 0; row < editor.attributelist->rowCount(); ++row) {
        names << editor.attributelist->cell(row, 0);
    }
    return names;
}

// Two keys have two names each, so 248 names come down to 246 keys.
TEST(SpecificationVocabulary, HasItsRowsWithDistinctNamesAndTwoSharedKeys) {
    ASSERT_EQ(SpecificationVocabulary().size(), 248u);
    QSet<QString> names;
    QMap<QString, QStringList> namesByKey;
    for (const auto& row : SpecificationVocabulary()) {
        names.insert(row.name);
        namesByKey[row.key] << row.name;
    }
    EXPECT_EQ(names.size(), 248);
    EXPECT_EQ(namesByKey.size(), 246);
    EXPECT_EQ(namesByKey["AltitudeMetric"],
              QStringList({"Altitude (Metric)", "Maximum Operating Altitude (Metric)"}));
    EXPECT_EQ(namesByKey["ROM"], QStringList({"Read-only Memory", "Language Memory (ROM)"}));
    EXPECT_EQ(SpecificationVocabulary().front().name, "Color Label");
    EXPECT_EQ(SpecificationVocabulary().back().key, "GraphicsCores");
    EXPECT_EQ(namesByKey["WirelessDateRate"], QStringList({"Wireless Data Rate"}));
}

// Case does not matter and a match may lie inside a word: "ROM" finds "Electromagnetic". Keys are
// not searched, so "RAMMax" finds nothing, and "Read-only Memory" is not listed for "ROM" although
// that is its key.
TEST_F(SpecificationListTest, SearchesFilterByNameOnlyAndClearingListsAllSorted) {
    SmartCategory* editor = newEditor();
    const struct {
        const char* text;
        QStringList names;
    } cases[] = {
        {"metric",
         {"Altitude (Metric)", "Maximum Operating Altitude (Metric)", "Water Temperature (Metric)",
          "Weight and Dimensions (Metric)"}},
        {"ROM", {"Electromagnetic compatibility (EMC)", "Language Memory (ROM)"}},
        {"RAMMax", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Typed keys are added to what the field holds, so without clearing, the second search
        // would be "metricROM".
        editor->SearchField1->clear();
        QTest::keyClicks(editor->SearchField1, c.text);
        EXPECT_EQ(listedNames(*editor), c.names);
    }

    editor->SearchField1->clear();
    QTest::keyClicks(editor->SearchField1, "processor");
    const QStringList processor = listedNames(*editor);
    EXPECT_EQ(processor.size(), 7);
    EXPECT_TRUE(processor.contains("Coprocessor"));

    // Empties the field by keystrokes this time, as a user would, and expects the full list back.
    QTest::keyClick(editor->SearchField1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor->SearchField1, Qt::Key_Backspace);
    const QStringList all = listedNames(*editor);
    ASSERT_EQ(all.size(), 248);
    QStringList sorted = all;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(all, sorted);
    EXPECT_EQ(editor->attributelist->rowTag(0).toString(), "sb.spec");
}

// The full name typed here is also part of the longer one, so two rows remain. They share a key,
// and the text is what tells them apart.
TEST_F(SpecificationListTest, ADraggedRowCarriesItsNameAsTextAndItsKey) {
    SmartCategory* editor = newEditor();
    QTest::keyClicks(editor->SearchField1, "Altitude (Metric)");
    ASSERT_EQ(listedNames(*editor),
              QStringList({"Altitude (Metric)", "Maximum Operating Altitude (Metric)"}));

    for (int row = 0; row < 2; ++row) {
        const std::unique_ptr<QMimeData> data = editor->attributelist->dragData(row);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), editor->attributelist->cell(row, 0));
        EXPECT_EQ(data->data(smartcategories::SpecificationKeyFormat), "AltitudeMetric");
    }
}

}  // namespace
}  // namespace test

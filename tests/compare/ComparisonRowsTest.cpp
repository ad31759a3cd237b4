#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "SheetFixture.h"
#include "compare/ComparisonRows.h"
#include "specsheet/PageStream.h"
#include "store/plistDict.h"

namespace {

using InfoWindowMethods::PendingHeader;
using InfoWindowMethods::RowBackground;

// The label cell and value cell of one model.
QStringList cells(const QString& label, const QString& value, bool marked) {
    return {
        QString("<th scope=\"row\" class=%1>%2</th>")
            .arg(marked ? "specDescriptionDifference" : "specDescription", label),
        QString("<td class=\"%1\">%2</td>").arg(marked ? "specDifference" : "specValue", value)};
}

class ComparisonRowsTest : public sheettest::SheetFixture {
  protected:
    // One iMac record per model: "Value" set when given, missing otherwise.
    compare::ComparisonRows modelsWith(const std::vector<std::optional<const char*>>& values) {
        std::vector<const plistDict*> records;
        for (const std::optional<const char*>& value : values) {
            plistDict* record = addModel("iMacs", {{"ModelName", "Model"}});
            if (value) {
                record->SetString("Value", *value);
            }
            records.push_back(record);
        }
        return compare::ComparisonRows(records);
    }

    QStringList rowOf(compare::ComparisonRows& rows, const QString& label = "Label") {
        return linesOf([&] { rows.IWCWCreateEntry(label, "Value"); });
    }
};

struct ValuesCase {
    const char* name;
    std::vector<std::optional<const char*>> values;
    QStringList shown;  // the value cells' texts
    bool marked;
};

TEST_F(ComparisonRowsTest, ValuesAreShownAndMarkedWhenNotAllEqual) {
    const std::vector<ValuesCase> cases = {
        {"letter case only", {"Yes", "YES"}, {"Yes", "YES"}, false},
        {"a trailing blank", {"Yes", "Yes "}, {"Yes", "Yes "}, true},
        {"missing beside a value", {"8 GB", std::nullopt}, {"8 GB", "--"}, true},
        {"missing beside a stored --", {"--", std::nullopt}, {"--", "--"}, false},
        {"empty beside missing", {"", std::nullopt}, {"--", "--"}, true},
        {"four models, one differs", {"A", "a", "A", "B"}, {"A", "a", "A", "B"}, true},
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(c.name);
        compare::ComparisonRows rows = modelsWith(c.values);
        QStringList expected = {"<tr>"};
        for (const QString& value : c.shown) {
            expected << cells("Label", value, c.marked);
        }
        expected << "</tr>";
        EXPECT_EQ(rowOf(rows), expected);
    }
}

TEST_F(ComparisonRowsTest, ListsAndDictionariesShowDashesAndCountAsEqual) {
    plistDict* first = addModel("iMacs", {});
    plistDict* second = addModel("iMacs", {});
    first->AddArray("Value");
    second->AddChild("Value");
    compare::ComparisonRows rows({first, second});

    EXPECT_EQ(rowOf(rows), QStringList({"<tr>"}) + cells("Label", "--", false) +
                               cells("Label", "--", false) + QStringList{"</tr>"});
}

TEST_F(ComparisonRowsTest, ARowNoModelHasWritesNothingAndKeepsTheState) {
    compare::ComparisonRows rows = modelsWith({std::nullopt, std::nullopt});
    QStringList lines = linesOf([&] {
        RowBackground = true;
        rows.AnnounceHeading("Memory");
        rows.IWCWCreateEntry("Label", "Value");
        EXPECT_TRUE(RowBackground);
    });
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(PendingHeader, "Memory");
}

TEST_F(ComparisonRowsTest, AnAnnouncedHeadingIsWrittenOnceBeforeTheFirstRowWritten) {
    compare::ComparisonRows rows = modelsWith({"1", "2"});
    const QStringList lines = linesOf([&] {
        rows.AnnounceHeading("Stale");
        rows.AnnounceHeading("Memory");
        rows.IWCWCreateEntry("Absent", "Absent");
        rows.IWCWCreateEntry("First", "Value");
        rows.IWCWCreateEntry("Second", "Value");
    });
    const QStringList spacer = {"<tr>", "<td></td>", "<td></td>", "</tr>"};
    QStringList expected = spacer + spacer;
    expected << "<tr>"
             << "<th scope=\"row\" class=\"specDescription\"><h2>Memory</h2></th>"
             << "<td class=\"specValue\"><span class=\"line\"></span></td>"
             << "</tr>";
    expected << "<tr>" << cells("First", "1", true) << cells("First", "2", true) << "</tr>";
    expected << "<tr class=\"odd\">" << cells("Second", "1", true) << cells("Second", "2", true)
             << "</tr>";
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(PendingHeader.isEmpty());
}

TEST_F(ComparisonRowsTest, EqualValuesAreHiddenOnRequestWhileTheRowStillCounts) {
    preferences()->SetBoolean("ShowIdenticalCompareEntries", false);
    compare::ComparisonRows rows = modelsWith({"Same", "same"});
    const QStringList lines = linesOf([&] {
        rows.AnnounceHeading("Overview");
        rows.IWCWCreateEntry("Hidden", "Value");
        rows.IWCWCreateEntry("Hidden too", "Value");
    });
    EXPECT_EQ(lines.mid(8),
              QStringList({"<tr>",
                           "<th scope=\"row\" class=\"specDescription\"><h2>Overview"
                           "</h2></th>",
                           "<td class=\"specValue\"><span class=\"line\"></span></td>", "</tr>",
                           "<tr>", "</tr>", "<tr class=\"odd\">", "</tr>"}));
}

TEST_F(ComparisonRowsTest, TheIdenticalEntriesSettingIsStoredTrueWhenMissing) {
    compare::ComparisonRows rows = modelsWith({"Same", "Same"});

    EXPECT_EQ(rowOf(rows).size(), 6);
    EXPECT_TRUE(preferences()->GetBoolean("ShowIdenticalCompareEntries", false));
}

TEST_F(ComparisonRowsTest, OneModelIsAlwaysMarkedAndTheSettingIsNotRead) {
    compare::ComparisonRows shown = modelsWith({"8 GB"});
    EXPECT_EQ(rowOf(shown),
              QStringList({"<tr>"}) + cells("Label", "8 GB", true) + QStringList{"</tr>"});
    EXPECT_FALSE(preferences()->Exists("ShowIdenticalCompareEntries"));

    preferences()->SetBoolean("ShowIdenticalCompareEntries", false);
    EXPECT_EQ(rowOf(shown).size(), 4);
}

TEST_F(ComparisonRowsTest, SpecialLabelsAreKnownInAnyCaseAndOnlyWhole) {
    plistDict* record = addModel("iMacs", {{"Colors", "Blue"}});
    record->AddArray("ColorValue");
    compare::ComparisonRows rows({record});
    const QStringList lines = linesOf([&] {
        rows.IWCWCreateEntry("COLORS", "Colors");
        rows.IWCWCreateEntry("Colors available", "Colors");
    });
    EXPECT_EQ(lines[2], "<td class=\"specDifference\"></td>");
    EXPECT_EQ(lines[6], "<td class=\"specDifference\">Blue</td>");
}

}  // namespace

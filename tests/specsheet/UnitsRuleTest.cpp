#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "specsheet/PageGroups.h"
#include "store/plistDict.h"

namespace {

using sheettest::traceOf;

using UnitsRuleTest = sheettest::SheetFixture;

// A row line's field key when it is the US key of a pair.
bool isUSKeyRow(const QString& line) {
    return line.contains(" | ") && line.endsWith("US") && !line.endsWith("| DisplaySizeUS");
}

// Under the metric setting a page changes only its paired rows, each to its metric twin;
// "Display Size" keeps its US key. Every category of every group, every caption, with a
// record that meets the conditions guarding the optional sections.
TEST_F(UnitsRuleTest, MetricChangesOnlyThePairedKeys) {
    const sheettest::Fields fields = {{"ModelName", "iPod touch"},
                                      {"TemplateFile", "spectemplate-airtag.xml"},
                                      {"OpTempUS", "50° to 95° F"},
                                      {"AppleRepairManualURL", "https://manual"}};
    int pairedRows = 0;
    for (const specsheet::PageGroup& group : specsheet::PageGroups()) {
        for (const char* category : group.categories) {
            addModel(category, fields);
            for (const specsheet::Segment& segment : group.segments) {
                SCOPED_TRACE(std::string(category) + " " + segment.caption);
                preferences()->SetString("Units", "US");
                const QStringList us = traceOf(category, 0, segment.caption);
                preferences()->SetString("Units", "ME");
                const QStringList metric = traceOf(category, 0, segment.caption);
                ASSERT_EQ(us.size(), metric.size());
                for (qsizetype i = 0; i < us.size(); ++i) {
                    if (isUSKeyRow(us[i])) {
                        ++pairedRows;
                        EXPECT_EQ(metric[i], us[i].chopped(2) + "Metric");
                    } else {
                        EXPECT_EQ(metric[i], us[i]);
                    }
                }
            }
        }
    }
    EXPECT_GT(pairedRows, 0);
}

TEST_F(UnitsRuleTest, DisplaySizeIsAlwaysTheUSKey) {
    preferences()->SetString("Units", "ME");
    for (const char* category :
         {"Displays", "Phones", "Newtons", "VisionPro", "Watches", "AppleHomeViews"}) {
        SCOPED_TRACE(category);
        addModel(category, {});
        const QString caption = QString(category) == "Displays" ? "Display" : "General";
        const QStringList trace = traceOf(category, 0, caption);
        EXPECT_TRUE(trace.contains("Display Size | DisplaySizeUS") ||
                    trace.contains("Size | DisplaySizeUS"));
        EXPECT_FALSE(trace.join('\n').contains("DisplaySizeMetric"));
    }
}

}  // namespace

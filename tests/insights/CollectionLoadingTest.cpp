#include <gtest/gtest.h>

#include <QApplication>

#include "CollectionFixture.h"
#include "insights/ConditionCard.h"
#include "insights/ProcessorCard.h"
#include "insights/TimelineCard.h"
#include "insights/TopColorsCard.h"
#include "insights/TypeCard.h"
#include "shell/AppearancePalettes.h"
#include "shell/NamedColors.h"
#include "store/plistDict.h"

namespace {

using test::CollectionFixture;
using Entry = CollectionFixture::Entry;

TEST(TypeLoadingTest, CountsByTypeMergingLetterCaseButNotWhiteSpace) {
    CollectionFixture f;
    f.addModel("A", "iMac", "", "").addModel("B", "IMAC", "", "").addModel("C", " iMac", "", "");
    f.addModel("D", "   ", "", "").addModel("E", "iPad", "", "");
    f.addEntry({"A"}).addEntry({.modelUUID = "B", .archived = true}).addEntry({"C"});
    f.addEntry({"D"}).addEntry({"unknown"}).addEntry({}).addEntry({"E"}).addEntry({"a"});

    const insights::TypeCounts counts = insights::LoadTypeCounts(f.sources());

    EXPECT_EQ(counts.categories, QStringList({"iMac", " iMac", "iPad"}));
    EXPECT_EQ(counts.values, QList<double>({3, 1, 1}));
}

TEST(TimelineLoadingTest, CountsModelYearsFrom1970On) {
    CollectionFixture f;
    f.addModel("old", "", "1969", "").addModel("first", "", "1970", "");
    f.addModel("late", "", "2024", "").addModel("odd", "", "n/a", "");
    f.addEntry({"old"}).addEntry({"first"}).addEntry({.modelUUID = "late", .archived = true});
    f.addEntry({"late"}).addEntry({"odd"}).addEntry({""}).addEntry({"unknown"});

    const insights::TimelineCounts counts = insights::LoadTimelineCounts(f.sources());

    ASSERT_TRUE(counts.yearCounts.has_value());
    EXPECT_EQ(*counts.yearCounts, (std::map<qint64, qint64>{{1970, 1}, {2024, 2}}));
    EXPECT_EQ(counts.minYear, 1970);
    EXPECT_EQ(counts.maxYear, 2024);
}

TEST(TimelineLoadingTest, NothingCountedLeavesAnEmptyMapAndTheStartValues) {
    CollectionFixture f;
    f.addModel("old", "", "1969", "").addEntry({"old"});
    for (const insights::CollectionSources& sources :
         {f.sources(), insights::CollectionSources{}}) {
        const insights::TimelineCounts counts = insights::LoadTimelineCounts(sources);
        ASSERT_TRUE(counts.yearCounts.has_value());
        EXPECT_TRUE(counts.yearCounts->empty());
        EXPECT_EQ(counts.minYear, 999999);
        EXPECT_EQ(counts.maxYear, 0);
    }
}

TEST(TopColorsLoadingTest, GroupsByNameWithTheMostCommonValueAsItsSwatch) {
    CollectionFixture f;
    f.addColor("silver1", "Silver", "C0C0C0").addColor("silver2", "SILVER", "D0D0D0");
    f.addColor("blue", "Blue", "0000FF").addColor("blank", "Blank", "");
    f.addEntry({.color = "silver1"}).addEntry({.color = "silver2"});
    f.addEntry({.color = "silver2", .archived = true}).addEntry({.color = "blue"});
    for (const char* nothing : {"None", "none", "", "unknown", "blank"}) {
        f.addEntry({.color = QString::fromUtf8(nothing)});
    }
    f.addEntry({});

    const insights::TopColors top = insights::LoadTopColors(f.sources());

    EXPECT_EQ(top.names, QStringList({"Silver", "Blue"}));
    EXPECT_EQ(top.hexes, QStringList({"D0D0D0", "0000FF"}));
}

TEST(TopColorsLoadingTest, KeepsTheFiveLargestGroupsLargestFirst) {
    CollectionFixture f;
    const QList<std::pair<QString, int>> groups = {
        {"One", 1}, {"Nine", 9}, {"Three", 3}, {"Seven", 7}, {"Two", 2}, {"Five", 5}, {"Four", 4}};
    for (const auto& [name, total] : groups) {
        f.addColor(name, name, "112233");
        for (int i = 0; i < total; ++i) {
            f.addEntry({.color = name});
        }
    }
    EXPECT_EQ(insights::LoadTopColors(f.sources()).names,
              QStringList({"Nine", "Seven", "Five", "Four", "Three"}));
}

TEST(ConditionLoadingTest, CountsKnownConditionsInTableOrder) {
    CollectionFixture f;
    f.addCondition("C-NEW", "New", "Green").addCondition("c-good", "Good", "LightGreen");
    f.addCondition("c-fair", "", "Yellow").addCondition("", "Nameless", "Red");
    f.addCondition("c-worn", "Worn", "purple").addCondition("c-new", "New again", "Red");
    f.addEntry({.condition = "c-new"}).addEntry({.condition = "C-WORN", .archived = true});
    f.addEntry({.condition = "c-worn"}).addEntry({.condition = "c-worn"});
    for (const char* nothing : {"None", "", "c-fair", "unknown"}) {
        f.addEntry({.condition = QString::fromUtf8(nothing)});
    }
    f.addEntry({});

    const insights::ConditionCounts counts = insights::LoadConditionCounts(f.sources());

    EXPECT_EQ(counts.labels, QStringList({"New", "Worn"}));
    EXPECT_EQ(counts.counts, QList<qint64>({1, 3}));
    EXPECT_EQ(counts.colors, QList<QColor>({shell::namedSystemColor("systemGreenColor"),
                                            shell::namedSystemColor("systemGrayColor")}));
    EXPECT_EQ(counts.totalRated, 4);
}

TEST(ConditionLoadingTest, ColourNamesIgnoreCaseAndLightGreenIsATintOfGreen) {
    const QPalette saved = QApplication::palette();
    for (const QPalette& appearance : {shell::lightPalette(), shell::darkPalette()}) {
        QApplication::setPalette(appearance);
        const QColor green = shell::namedSystemColor("systemGreenColor");
        const QColor light = insights::ConditionColor("LightGreen");
        EXPECT_EQ(light.red(), qRound(0.67 * green.red() + 0.33 * 255));
        EXPECT_EQ(light.green(), qRound(0.67 * green.green() + 0.33 * 255));
        EXPECT_EQ(light.blue(), qRound(0.67 * green.blue() + 0.33 * 255));
        EXPECT_EQ(insights::ConditionColor("green"), green);
        EXPECT_EQ(insights::ConditionColor("RED"), shell::namedSystemColor("systemRedColor"));
        EXPECT_EQ(insights::ConditionColor("orange"), shell::namedSystemColor("systemOrangeColor"));
        EXPECT_EQ(insights::ConditionColor("Yellow"), shell::namedSystemColor("systemYellowColor"));
        EXPECT_EQ(insights::ConditionColor(""), shell::namedSystemColor("systemGrayColor"));
    }
    QApplication::setPalette(saved);
}

TEST(ProcessorLoadingTest, MatchesWholeFamiliesIgnoringCase) {
    const QList<std::pair<QString, int>> cases = {
        {"68K", 0},         {"6502", 0},   {"powerpc", 1},
        {" Intel ", 2},     {"Intel", 2},  {"Apple silicon (ARM)", 3},
        {"arm", 4},         {"ARM64", -1}, {"Apple silicon", -1},
        {"Intel Core", -1}, {"", -1}};
    CollectionFixture f;
    QList<double> expected(5, 0);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString uuid = QString::number(i);
        f.addModel(uuid, "", "", cases[i].first).addEntry({uuid});
        if (cases[i].second >= 0) {
            expected[cases[i].second] += 1;
        }
    }
    f.addModel(" ", "", "", "Intel").addEntry({" "});

    const insights::ProcessorCounts counts = insights::LoadProcessorCounts(f.sources());

    EXPECT_EQ(counts.categories, QStringList({"6502 and 68K", "PowerPC", "Intel",
                                              "ARM (Apple silicon)", "ARM (Other)"}));
    EXPECT_EQ(counts.values, expected);
}

TEST(CardLoadingTest, ReadingAddsNothingToAnyDocument) {
    CollectionFixture f;
    f.addColor("blue", "Blue", "0000FF").addCondition("c-new", "New", "Green");
    f.addEntry({}).addEntry({"unknown", "unknown", "unknown"});

    const insights::CollectionSources sources = f.sources();
    insights::LoadTimelineCounts(sources);
    insights::LoadTypeCounts(sources);
    insights::LoadTopColors(sources);
    insights::LoadConditionCounts(sources);
    insights::LoadProcessorCounts(sources);

    for (const char* key : {"ModelUUID", "ModelColor", "DeviceCondition"}) {
        EXPECT_FALSE(f.entry(0)->Exists(key)) << key;
    }
    EXPECT_FALSE(f.search->root()->Exists("Index"));
    plistDict* data = f.catalog->root()->child("VellotrixData");
    EXPECT_FALSE(data->child("ColorDetails")->Exists("unknown"));
    EXPECT_EQ(data->count(), 2);

    CollectionFixture bare;
    bare.myModels->root()->Remove("MyModels");
    insights::LoadTypeCounts(bare.sources());
    insights::LoadTopColors(bare.sources());
    EXPECT_EQ(bare.myModels->root()->count(), 0);
    EXPECT_EQ(bare.catalog->root()->count(), 0);
}

TEST(CardLoadingTest, MissingDocumentsGiveEmptyCards) {
    const insights::CollectionSources none;
    EXPECT_TRUE(insights::LoadTypeCounts(none).categories.isEmpty());
    EXPECT_TRUE(insights::LoadTopColors(none).names.isEmpty());
    EXPECT_EQ(insights::LoadConditionCounts(none).totalRated, 0);
    EXPECT_EQ(insights::LoadProcessorCounts(none).values, QList<double>(5, 0));
}

}  // namespace

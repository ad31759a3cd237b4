#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "insights/TimelineChart.h"

namespace {

constexpr QSizeF kCanvas(512, 110);

insights::TimelineCounts countsOf(const std::map<qint64, qint64>& years) {
    insights::TimelineCounts counts;
    counts.yearCounts = years;
    counts.minYear = years.empty() ? 999999 : years.begin()->first;
    counts.maxYear = years.empty() ? 0 : years.rbegin()->first;
    return counts;
}

insights::TimelineChart layOut(const std::map<qint64, qint64>& years, QSizeF size = kCanvas,
                               const insights::TextMetrics& metrics = test::FixedMetrics()) {
    return insights::LayOutTimeline(countsOf(years), size, metrics, false);
}

const insights::TimelineChart::Dot& dotOf(const insights::TimelineChart& chart, qint64 year) {
    for (const auto& dot : chart.dots) {
        if (dot.year == year) {
            return dot;
        }
    }
    ADD_FAILURE() << "no dot for " << year;
    return chart.dots.front();
}

std::vector<std::pair<qint64, bool>> calloutsOf(const insights::TimelineChart& chart) {
    std::vector<std::pair<qint64, bool>> placed;
    for (const auto& callout : chart.callouts) {
        placed.emplace_back(callout.year, callout.below);
    }
    return placed;
}

TEST(TimelineChartTest, BandTrackAndYearsOnTheCardsCanvas) {
    const insights::TimelineChart chart = layOut({{1984, 1}, {2024, 1}});
    EXPECT_EQ(chart.bandHeight, 64);
    EXPECT_EQ(chart.bandTop, 11);
    EXPECT_EQ(chart.trackY, 43);
    EXPECT_EQ(chart.track, QRectF(16, 40, 480, 6));
    EXPECT_EQ(dotOf(chart, 1984).centre, QPointF(16, 43));
    EXPECT_EQ(dotOf(chart, 2024).centre, QPointF(496, 43));
    ASSERT_EQ(chart.yearLabels.size(), 2u);
    const qreal baseline = 11 + 64 + 6 + 12;  // ascent of the 15-point font
    EXPECT_EQ(chart.yearLabels[0].baseline, QPointF(16, baseline));
    EXPECT_EQ(chart.yearLabels[1].baseline, QPointF(512 - 16 - 30, baseline));
    EXPECT_EQ(chart.yearLabels[1].color, QColor(0, 0, 0));
}

TEST(TimelineChartTest, OneYearSitsInTheMiddleWithItsYearCentred) {
    struct Case {
        qreal width;
        qint64 devices;
        qreal radius;
    };
    for (const Case& c : {Case{512, 1, 5.225}, Case{512, 3, 7.5}, Case{300, 1, 4.125},
                          Case{359, 2, 5.75}, Case{360, 2, 7.5}}) {
        const insights::TimelineChart chart = layOut({{2001, c.devices}}, {c.width, 110});
        ASSERT_EQ(chart.dots.size(), 1u);
        EXPECT_EQ(chart.dots[0].centre.x(), 16 + (c.width - 32) / 2) << c.width;
        EXPECT_DOUBLE_EQ(chart.dots[0].radius, c.radius) << c.width << " " << c.devices;
        EXPECT_DOUBLE_EQ(chart.dots[0].haloRadius, c.radius + 2);
        EXPECT_TRUE(chart.ticks.empty());
        EXPECT_TRUE(chart.callouts.empty());
        ASSERT_EQ(chart.yearLabels.size(), 1u);
        EXPECT_EQ(chart.yearLabels[0].baseline.x(), (c.width - 30) / 2);
    }
}

TEST(TimelineChartTest, TicksMarkEmptyYearsUpToASixtyYearSpan) {
    struct Case {
        qint64 last;
        size_t ticks;
    };
    for (const Case& c : {Case{1971, 0}, Case{1972, 1}, Case{2030, 59}, Case{2031, 0}}) {
        const insights::TimelineChart chart = layOut({{1970, 1}, {c.last, 1}});
        EXPECT_EQ(chart.ticks.size(), c.ticks) << c.last;
    }
    const insights::TimelineChart chart = layOut({{1970, 1}, {1990, 2}, {2030, 1}});
    EXPECT_EQ(chart.ticks.size(), 58u);
    EXPECT_EQ(chart.ticks.front(), QRectF(16 + 8 - 0.5, 41.5, 1, 3));
}

TEST(TimelineChartTest, DotsGrowWithTheirCountAndOnlyBusyYearsAreCalledOut) {
    const insights::TimelineChart flat = layOut({{1990, 1}, {2000, 1}, {2010, 1}});
    for (const auto& dot : flat.dots) {
        EXPECT_DOUBLE_EQ(dot.radius, 5.225);
    }
    EXPECT_TRUE(flat.callouts.empty());

    const insights::TimelineChart chart = layOut({{1990, 1}, {2000, 50}, {2010, 1}});
    EXPECT_DOUBLE_EQ(dotOf(chart, 2000).radius, 7.5);
    EXPECT_DOUBLE_EQ(dotOf(chart, 1990).radius, 4);
    ASSERT_EQ(calloutsOf(chart), (std::vector<std::pair<qint64, bool>>{{2000, true}}));
    const auto& callout = chart.callouts[0];
    const qreal th = 13.2;
    EXPECT_EQ(callout.label.text, "2000");
    EXPECT_EQ(callout.label.baseline, QPointF(256 - 11, 11 + 64 - th + 8.8));
    ASSERT_TRUE(callout.leader.has_value());
    EXPECT_EQ(*callout.leader, QLineF(256, 43 + 9.5, 256, 11 + 64 - th - 2));
}

TEST(TimelineChartTest, CalloutsGoBelowThenAboveAndSkipYearsThatClashOnBothSides) {
    // 2000 and 2001 share the top count: the later first, below; the earlier is 12 away,
    // so above. 2002 clashes on both sides and gets none; 2030 is far enough for below.
    const insights::TimelineChart chart =
        layOut({{1970, 1}, {2000, 5}, {2001, 5}, {2002, 4}, {2030, 3}});
    EXPECT_EQ(calloutsOf(chart),
              (std::vector<std::pair<qint64, bool>>{{2001, true}, {2000, false}, {2030, true}}));
    const auto& above = chart.callouts[1];
    EXPECT_EQ(above.label.baseline.y(), 11 + 8.8);
    ASSERT_TRUE(above.leader.has_value());
    EXPECT_EQ(above.leader->p1().y(), 11 + 13.2 + 2);
    EXPECT_EQ(above.leader->p2().y(), 43 - dotOf(chart, 2000).haloRadius);

    // Two far apart years of equal count: both below.
    EXPECT_EQ(calloutsOf(layOut({{1970, 2}, {2020, 2}})),
              (std::vector<std::pair<qint64, bool>>{{2020, true}, {1970, true}}));
}

TEST(TimelineChartTest, AtMostFiveCalloutsOrThreeWhenNarrow) {
    std::map<qint64, qint64> years;
    for (qint64 year = 1970; year <= 2030; year += 10) {
        years[year] = 2 + (year - 1970) / 10;
    }
    EXPECT_EQ(layOut(years).callouts.size(), 5u);
    EXPECT_EQ(layOut(years, {359, 110}).callouts.size(), 3u);
}

// Callout years four times as wide as the fixed figures.
class WideCallouts : public test::FixedMetrics {
  public:
    qreal width(const QString& text, insights::FontSpec font) const override {
        return font.points == 11 ? 40 : FixedMetrics::width(text, font);
    }
};

TEST(TimelineChartTest, CalloutsKeepTwoPointsFromTheCanvasEdges) {
    const insights::TimelineChart chart = layOut({{1970, 2}, {2020, 3}}, kCanvas, WideCallouts());
    ASSERT_EQ(chart.callouts.size(), 2u);
    EXPECT_EQ(chart.callouts[0].label.baseline.x(), 512 - 40 - 2);
    EXPECT_EQ(chart.callouts[1].label.baseline.x(), 2);
}

TEST(TimelineChartTest, NothingCountedShowsOnlyTheMessage) {
    insights::TimelineCounts never;
    for (const insights::TimelineCounts& counts :
         {never, countsOf({}), insights::TimelineCounts{std::map<qint64, qint64>{{0, 1}}, 0, 0}}) {
        const insights::TimelineChart chart =
            insights::LayOutTimeline(counts, kCanvas, test::FixedMetrics(), false);
        ASSERT_TRUE(chart.emptyMessage.has_value());
        EXPECT_EQ(chart.emptyMessage->text, "Add devices to see your collection timeline.");
        EXPECT_EQ(chart.emptyMessage->baseline, QPointF(16, 11.2 + (110 - 16.8) / 2));
        EXPECT_TRUE(chart.dots.empty());
    }
}

TEST(TimelineChartTest, DarkAppearanceChangesEveryColourButTheDotAndItsHalo) {
    const auto counts = countsOf({{1990, 1}, {2000, 2}});
    const auto light = insights::LayOutTimeline(counts, kCanvas, test::FixedMetrics(), false);
    const auto dark = insights::LayOutTimeline(counts, kCanvas, test::FixedMetrics(), true);
    EXPECT_EQ(light.colors.dot, dark.colors.dot);
    EXPECT_EQ(light.colors.halo, dark.colors.halo);
    EXPECT_EQ(dark.colors.ring, QColor(58, 56, 53));
    EXPECT_NE(light.colors.trackFill, dark.colors.trackFill);
    EXPECT_NE(light.colors.tick, dark.colors.tick);
    EXPECT_EQ(dark.yearLabels[0].color, QColor(255, 255, 255));
    EXPECT_EQ(dark.callouts[0].label.color, QColor(235, 235, 245, 153));
}

}  // namespace

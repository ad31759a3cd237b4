#include <gtest/gtest.h>

#include <numbers>

#include "CollectionFixture.h"
#include "insights/ConditionCard.h"
#include "insights/TypeCard.h"
#include "shell/NamedColors.h"

namespace {

constexpr QSize kCanvas(512, 203);
constexpr double kPi = std::numbers::pi;

insights::RingChart typeRing(const QStringList& names, const QList<double>& values,
                             QSize size = kCanvas) {
    const std::optional<insights::RingChart> ring =
        insights::LayOutTypeRing({names, values}, size, test::FixedMetrics());
    EXPECT_TRUE(ring.has_value());
    return ring.value_or(insights::RingChart{});
}

QStringList legendNames(const insights::RingChart& ring) {
    QStringList names;
    for (const auto& row : ring.legend) {
        names.append(row.name.text);
    }
    return names;
}

TEST(TypeRingTest, RingGeometryOnTheCardsCanvas) {
    const insights::RingChart ring = typeRing({"iMac"}, {2});
    EXPECT_EQ(ring.centre, QPointF(166, 101.5));
    EXPECT_DOUBLE_EQ(ring.outerRadius, 79.5);
    EXPECT_DOUBLE_EQ(ring.innerRadius, 44.52);
}

TEST(TypeRingTest, LargestFirstEqualCountsByNameInThePaletteOrder) {
    const insights::RingChart ring = typeRing({"Mac mini", "iMac", "iPad"}, {3, 5, 3});
    EXPECT_EQ(legendNames(ring), QStringList({"iMac", "iPad", "Mac mini"}));
    ASSERT_EQ(ring.slices.size(), 3u);
    const QList<QColor> expected = {shell::namedSystemColor("systemBlueColor"),
                                    shell::namedSystemColor("systemRedColor"),
                                    shell::namedSystemColor("systemOrangeColor")};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(ring.slices[k].color, expected[qsizetype(k)]);
        EXPECT_EQ(ring.legend[k].dotColor, expected[qsizetype(k)]);
    }
    // Gaps of 0.025 centred on each boundary, the first at 12 o'clock.
    EXPECT_DOUBLE_EQ(ring.slices[0].start, -kPi / 2 + 0.0125);
    EXPECT_DOUBLE_EQ(ring.slices[0].end, -kPi / 2 + 5.0 / 11 * 2 * kPi - 0.0125);
    EXPECT_EQ(ring.total.text, "11");
    EXPECT_EQ(ring.unit.text, "devices");
    EXPECT_EQ(ring.total.color, shell::namedSystemColor("labelColor"));
    EXPECT_EQ(ring.unit.color, shell::namedSystemColor("secondaryLabelColor"));
}

TEST(TypeRingTest, OneTypeIsAWholeRingWithoutGapOverOneDevice) {
    const insights::RingChart ring = typeRing({"iMac"}, {1});
    ASSERT_EQ(ring.slices.size(), 1u);
    EXPECT_DOUBLE_EQ(ring.slices[0].start, -kPi / 2);
    EXPECT_DOUBLE_EQ(ring.slices[0].end, 3 * kPi / 2);
    EXPECT_EQ(ring.total.text, "1");
    EXPECT_EQ(ring.unit.text, "device");
}

TEST(TypeRingTest, AOneDeviceSliceVanishesFrom252DevicesOnButKeepsItsRow) {
    for (const auto& [others, slices] : {std::pair{251.0, 1u}, std::pair{250.0, 2u}}) {
        const insights::RingChart ring = typeRing({"Many", "One"}, {others, 1});
        EXPECT_EQ(ring.slices.size(), slices) << others + 1 << " devices";
        EXPECT_EQ(ring.legend.size(), 2u);
    }
}

TEST(TypeRingTest, TheTwelfthTypeStartsThePaletteAgain) {
    QStringList names;
    QList<double> values;
    for (int k = 0; k < 12; ++k) {
        names.append(QStringLiteral("Type %1").arg(k, 2, 10, QLatin1Char('0')));
        values.append(20 - k);
    }
    const insights::RingChart ring = typeRing(names, values);
    ASSERT_EQ(ring.slices.size(), 12u);
    EXPECT_EQ(ring.slices[11].color, shell::namedSystemColor("systemBlueColor"));
    EXPECT_EQ(ring.slices[10].color, shell::namedSystemColor("systemGrayColor"));
}

TEST(TypeRingTest, LegendRowsOnWholePointsShrinkWhenTheyDoNotFit) {
    struct Case {
        int rows;
        qreal top;       // of the first dot
        qreal dot;       // none at 0 or less
        qreal baseline;  // of the first name
    };
    // Natural pitch trunc(13.2 + 6) = 19; ascent 8.8.
    for (const Case& c : {Case{3, 76, 12, 85}, Case{20, 23, 4, 28}, Case{50, 0, -1, 30}}) {
        QStringList names;
        QList<double> values;
        for (int k = 0; k < c.rows; ++k) {
            names.append(QString::number(k));
            values.append(1);
        }
        const insights::RingChart ring = typeRing(names, values);
        ASSERT_EQ(ring.legend.size(), size_t(c.rows));
        const auto& first = ring.legend.front();
        EXPECT_EQ(first.dot.isEmpty(), c.dot <= 0) << c.rows;
        if (c.dot > 0) {
            EXPECT_EQ(first.dot, QRectF(332, c.top, c.dot, c.dot)) << c.rows;
        }
        EXPECT_EQ(first.name.baseline.y(), c.baseline) << c.rows;
        EXPECT_EQ(first.name.baseline.x(), 332 + c.dot + 8) << c.rows;
    }
}

TEST(TypeRingTest, NothingToDrawWithoutPositiveCountsOrWithUnevenArrays) {
    const test::FixedMetrics metrics;
    EXPECT_FALSE(insights::LayOutTypeRing({{}, {}}, kCanvas, metrics));
    EXPECT_FALSE(insights::LayOutTypeRing({{"iMac", "iPad"}, {0, 0}}, kCanvas, metrics));
    EXPECT_FALSE(insights::LayOutTypeRing({{"iMac", "iPad"}, {1}}, kCanvas, metrics));
}

insights::ConditionChart conditionChart(const insights::ConditionCounts& counts, bool dark) {
    return insights::LayOutCondition(counts, kCanvas, test::FixedMetrics(), dark, Qt::gray);
}

TEST(ConditionRingTest, SegmentsInTableOrderWithTheCardsOwnTextColours) {
    const insights::ConditionCounts counts{{"Mint", "Worn"}, {1, 3}, {Qt::green, Qt::gray}, 4};
    for (const bool dark : {false, true}) {
        const insights::ConditionChart chart = conditionChart(counts, dark);
        ASSERT_TRUE(chart.ring.has_value());
        const insights::RingChart& ring = *chart.ring;
        EXPECT_EQ(ring.centre, QPointF(166, 101.5));
        ASSERT_EQ(ring.slices.size(), 2u);
        EXPECT_EQ(ring.slices[0].color, QColor(Qt::green));
        EXPECT_DOUBLE_EQ(ring.slices[0].end, -kPi / 2 + kPi / 2 - 0.0125);
        EXPECT_EQ(legendNames(ring), QStringList({"Mint", "Worn"}));
        EXPECT_EQ(ring.total.text, "4");
        EXPECT_EQ(ring.total.color, dark ? QColor(255, 255, 255) : QColor(0, 0, 0));
        EXPECT_EQ(ring.unit.color, dark ? QColor(235, 235, 245, 153) : QColor(60, 60, 67, 153));
        EXPECT_EQ(ring.legend[0].name.color, ring.total.color);
        // Rows of 13.2 + 6 points, not rounded.
        EXPECT_DOUBLE_EQ(ring.legend[1].name.baseline.y() - ring.legend[0].name.baseline.y(), 19.2);
        EXPECT_DOUBLE_EQ(ring.legend[0].dot.top(), 101.5 - 19.2 + 3.6);
    }
}

TEST(ConditionRingTest, EmptyStateWheneverNoConditionIsCounted) {
    for (const insights::ConditionCounts& counts :
         {insights::ConditionCounts{}, insights::ConditionCounts{{}, {}, {}, 3}}) {
        const insights::ConditionChart chart = conditionChart(counts, false);
        EXPECT_FALSE(chart.ring.has_value());
        ASSERT_TRUE(chart.emptyState.has_value());
        EXPECT_EQ(chart.emptyState->symbol, "checkmark.seal");
        EXPECT_EQ(chart.emptyState->message.text, "Select the condition of your devices");
        EXPECT_EQ(chart.emptyState->symbolRect, QRectF(244, (203 - 46.4) / 2 - 5, 24, 24));
        EXPECT_DOUBLE_EQ(chart.emptyState->message.baseline.y(), (203 - 46.4) / 2 - 5 + 46.4);
        EXPECT_EQ(chart.emptyState->message.color, QColor(Qt::gray));
    }
}

}  // namespace

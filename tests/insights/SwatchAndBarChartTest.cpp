#include <gtest/gtest.h>

#include "CollectionFixture.h"
#include "insights/ProcessorCard.h"
#include "insights/TopColorsCard.h"
#include "shell/NamedColors.h"

namespace {

const QStringList kGroups = {"6502 and 68K", "PowerPC", "Intel", "ARM (Apple silicon)",
                             "ARM (Other)"};

insights::TopColorsChart swatches(const QStringList& names, const QStringList& hexes,
                                  bool dark = false) {
    return insights::LayOutTopColors({names, hexes}, {512, 60}, test::FixedMetrics(), dark,
                                     Qt::gray);
}

TEST(TopColorsChartTest, SwatchesFillTheSlotsFromTheLeft) {
    const insights::TopColorsChart chart =
        swatches({"Red", "Midnight", "Blue", "Gold", "Green"},
                 {"FF0000", "#FF0000", "0000FF", "FFD700", "00FF00"});
    const QList<qreal> centres = {51.2, 153.6, 256, 358.4, 460.8};
    ASSERT_EQ(chart.swatches.size(), 5u);
    for (qsizetype i = 0; i < 5; ++i) {
        const auto& swatch = chart.swatches[size_t(i)];
        EXPECT_EQ(swatch.disc, QRectF(centres[i] - 12, 3, 24, 24)) << i;
        EXPECT_DOUBLE_EQ(swatch.label.baseline.y(), 45 + 5.2);
        EXPECT_DOUBLE_EQ(
            swatch.label.baseline.x(),
            centres[i] - test::FixedMetrics().width(swatch.label.text, {13, false}) / 2);
    }
    EXPECT_EQ(chart.swatches[0].fill, QColor(255, 0, 0));
    EXPECT_EQ(chart.swatches[1].fill, QColor(255, 0, 0));
    EXPECT_EQ(swatches({"Silver", "Space Gray"}, {"C0C0C0", "535150"}).swatches.size(), 2u);
}

TEST(TopColorsChartTest, OutlinesAreDarkerSwatchesInLightAndWhiteInDark) {
    const QStringList names = {"White", "Black"};
    const QStringList hexes = {"FFFFFF", "000000"};
    const insights::TopColorsChart light = swatches(names, hexes, false);
    EXPECT_EQ(light.swatches[0].outline, QColor(178, 178, 178));
    EXPECT_EQ(light.swatches[1].outline, QColor(0, 0, 0));
    for (const auto& swatch : swatches(names, hexes, true).swatches) {
        EXPECT_EQ(swatch.outline, QColor(255, 255, 255));
    }
}

TEST(TopColorsChartTest, ValuesOtherThanSixHexDigitsDrawBlack) {
    EXPECT_EQ(insights::SwatchColor("1a2B3c"), QColor(0x1A, 0x2B, 0x3C));
    for (const char* odd : {"FFF", "GG0000", "FF00001", "", "##FF0000"}) {
        EXPECT_EQ(insights::SwatchColor(QString::fromUtf8(odd)), QColor(0, 0, 0)) << odd;
    }
}

TEST(TopColorsChartTest, NoColoursShowThePaletteAndItsMessage) {
    const insights::TopColorsChart chart = swatches({}, {});
    ASSERT_TRUE(chart.emptyState.has_value());
    EXPECT_TRUE(chart.swatches.empty());
    EXPECT_EQ(chart.emptyState->symbol, "paintpalette");
    EXPECT_EQ(chart.emptyState->symbolRect, QRectF(244, (60 - 46.4) / 2 - 5, 24, 24));
    EXPECT_EQ(chart.emptyState->message.text, "Select the color of your devices");
    EXPECT_EQ(chart.emptyState->symbolTint, shell::namedSystemColor("secondaryLabelColor"));
}

insights::ProcessorChart bar(const QList<double>& values, QSizeF size = {512, 133},
                             const QStringList& labels = kGroups) {
    return insights::LayOutProcessors({labels, values}, size, test::FixedMetrics(), Qt::gray);
}

QStringList valueTexts(const insights::ProcessorChart& chart) {
    QStringList texts;
    for (const auto& row : chart.legend) {
        texts.append(row.value.text);
    }
    return texts;
}

TEST(ProcessorChartTest, OneAndFourDevicesSplitTheBarWithACutBetween) {
    const insights::ProcessorChart chart = bar({1, 0, 4, 0, 0});
    EXPECT_EQ(chart.track, QRectF(0, 20, 512, 16));
    ASSERT_EQ(chart.segments.size(), 2u);
    EXPECT_EQ(chart.segments[0].span, QRectF(0, 20, 102, 16));
    EXPECT_TRUE(chart.segments[0].roundedStart);
    EXPECT_FALSE(chart.segments[0].roundedEnd);
    EXPECT_EQ(chart.segments[1].span, QRectF(104, 20, 408, 16));
    EXPECT_FALSE(chart.segments[1].roundedStart);
    EXPECT_TRUE(chart.segments[1].roundedEnd);
    EXPECT_EQ(chart.cuts, std::vector<QRectF>{QRectF(102, 20, 2, 16)});
    EXPECT_EQ(chart.segments[0].color, shell::namedSystemColor("systemOrangeColor"));
    EXPECT_EQ(chart.segments[1].color, shell::namedSystemColor("systemBlueColor"));
    EXPECT_EQ(chart.cutColor, shell::namedSystemColor("windowBackgroundColor"));
    EXPECT_EQ(valueTexts(chart), QStringList({"1 (20%)", "0 (0%)", "4 (80%)", "0 (0%)", "0 (0%)"}));
}

TEST(ProcessorChartTest, ASmallGroupKeepsEightPointsAndTheBarStillEndsAtTheEdge) {
    const insights::ProcessorChart chart = bar({0, 1, 0, 0, 999});
    ASSERT_EQ(chart.segments.size(), 2u);
    EXPECT_EQ(chart.segments[0].span, QRectF(0, 20, 8, 16));
    EXPECT_EQ(chart.segments[1].span, QRectF(10, 20, 502, 16));
    EXPECT_EQ(valueTexts(chart)[1], "1 (0%)");

    const insights::ProcessorChart single = bar({0, 0, 0, 7, 0});
    ASSERT_EQ(single.segments.size(), 1u);
    EXPECT_EQ(single.segments[0].span, QRectF(0, 20, 512, 16));
    EXPECT_TRUE(single.segments[0].roundedStart && single.segments[0].roundedEnd);
    EXPECT_TRUE(single.cuts.empty());
    EXPECT_EQ(valueTexts(bar({1, 1, 1, 0, 0}))[0], "1 (33%)");
}

TEST(ProcessorChartTest, LegendColumnsFollowTheWidthAndRowsStopAtTheBottom) {
    struct Case {
        qreal width;
        size_t rows;
        QPointF secondDot;
    };
    // Two columns of 248 from 512 on; one column below 376, where the fourth row would
    // end at 138, under the canvas's 133.
    for (const Case& c :
         {Case{512, 5, {264, 56}}, Case{376, 5, {196, 56}}, Case{375, 3, {0, 78}}}) {
        const insights::ProcessorChart chart = bar({1, 1, 1, 1, 1}, {c.width, 133});
        ASSERT_EQ(chart.legend.size(), c.rows) << c.width;
        EXPECT_EQ(chart.legend[1].dot.topLeft(), c.secondDot) << c.width;
    }
    const insights::ProcessorChart two = bar({1, 1, 1, 1, 1});
    EXPECT_EQ(two.legend[1].dot, QRectF(264, 56, 10, 10));
    EXPECT_EQ(two.legend[1].label.baseline, QPointF(280, 66));
    // "1 (20%)" right-aligned in its column: 264 + 248 - 38.5, rounded.
    EXPECT_EQ(two.legend[1].value.baseline, QPointF(474, 66));
}

TEST(ProcessorChartTest, LongLabelsEndInAnEllipsisUnlessNoRoomIsLeft) {
    const QStringList labels = {"A very long processor family name"};
    // Column 180: "1 (100%)" at 136, the label at 16, room 114 for 5.5-point characters.
    EXPECT_EQ(bar({1}, {180, 133}, labels).legend[0].label.text, "A very long process…");
    EXPECT_EQ(bar({1}, {40, 133}, labels).legend[0].label.text, labels[0]);
    EXPECT_EQ(bar({1}, {180, 133}, {"Unknown"}).legend[0].dotColor,
              shell::namedSystemColor("systemBlueColor"));
}

TEST(ProcessorChartTest, NoDevicesShowTheChipAndNoAreaDrawsNothing) {
    const insights::ProcessorChart empty = bar({0, 0, 0, 0, 0});
    ASSERT_TRUE(empty.emptyState.has_value());
    EXPECT_EQ(empty.emptyState->symbol, "cpu");
    EXPECT_EQ(empty.emptyState->message.text,
              "No processor information is available for your devices.");
    EXPECT_EQ(empty.emptyState->symbolRect.topLeft(), QPointF(244, 38));
    EXPECT_TRUE(bar({}).emptyState.has_value());
    EXPECT_TRUE(bar({1, 2, 3, 4, 5}, {0, 133}).nothing);
    EXPECT_TRUE(bar({1, 2, 3, 4, 5}, {512, 0}).nothing);
}

}  // namespace

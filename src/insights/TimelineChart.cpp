/*
 * Places a collection's year counts on a horizontal track and paints them. LayOutTimeline fixes
 * the vertical band first, then the year scale, and derives the track, ticks, dots and callouts
 * from these, so that they line up. The callouts are placed after the dots because their leader
 * lines start at the dots' halos. DrawTimeline computes no positions of its own and paints from
 * back to front.
 */
#include "insights/TimelineChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace insights {
namespace {

constexpr FontSpec kMessageFont{14, false};
constexpr FontSpec kYearFont{15, true};
constexpr FontSpec kCalloutFont{11, true};
constexpr qreal kNarrowWidth = 360;
constexpr qreal kTrackHeight = 6;
constexpr qreal kMinTickPitch = 8;
constexpr qreal kCalloutClash = 30;
constexpr qreal kCanvasEdge = 2;

// Filled by position in paletteFor, so the order of the fields here must match both of its lists.
struct Palette {
    QColor secondaryText, trackFill, trackOutline, tick, dot, halo, ring, leader, years;
};

Palette paletteFor(bool dark) {
    if (dark) {
        return {QColor(235, 235, 245, 153), QColor(255, 255, 255, 30),  QColor(255, 255, 255, 45),
                QColor(235, 235, 245, 77),  QColor(0, 122, 255),        QColor(0, 122, 255, 51),
                QColor(58, 56, 53),         QColor(235, 235, 245, 115), QColor(255, 255, 255)};
    }
    return {QColor(60, 60, 67, 153), QColor(120, 120, 128, 30), QColor(60, 60, 67, 45),
            QColor(60, 60, 67, 77),  QColor(0, 122, 255),       QColor(0, 122, 255, 51),
            QColor(232, 232, 232),   QColor(60, 60, 67, 115),   QColor(0, 0, 0)};
}

// Checks the range as well as the map, so the layout after it can rely on a span of 0 or more. The
// test for an absent map must come first, since the next one dereferences it.
bool isEmpty(const TimelineCounts& counts) {
    return !counts.yearCounts || counts.yearCounts->empty() || counts.minYear < 1 ||
           counts.maxYear < counts.minYear;
}

// Horizontal geometry shared by the track, the dots and the callouts.
struct Scale {
    qreal margin = 16;
    qreal length = 0;
    qint64 minYear = 0;
    qint64 span = 0;

    // A single year has no span to divide by and goes to the middle of the track. Otherwise the
    // position is linear: with margin 16, length 300 and the years 2010 to 2020, 2015 lands at
    // 166.
    qreal x(qint64 year) const {
        if (span == 0) {
            return margin + length / 2;
        }
        return margin + length * qreal(year - minYear) / qreal(span);
    }
};

struct DotSizes {
    qreal smallest = 4;
    qreal largest = 7.5;
};

// Compares centres within one row of callouts only; labels above and below the track may share the
// same x.
bool clashes(const std::vector<qreal>& placed, qreal x) {
    return std::any_of(placed.begin(), placed.end(),
                       [x](qreal other) { return std::abs(other - x) < kCalloutClash; });
}

// The busiest years first; among equal counts the later year first.
std::vector<qint64> rankedYears(const std::map<qint64, qint64>& yearCounts) {
    std::vector<qint64> years;
    for (const auto& [year, count] : yearCounts) {
        years.push_back(year);
    }
    // Packs count and year into one number: 3 entries in 2015 give 302015 and beat 2 in 2022 with
    // 202022. This holds while years stay below 100000.
    const auto rank = [&yearCounts](qint64 year) { return yearCounts.at(year) * 100000 + year; };
    std::sort(years.begin(), years.end(), [&](qint64 a, qint64 b) { return rank(a) > rank(b); });
    return years;
}

// Goes through the years by rank and gives each the row below the track if free there, else the
// row above. With centres at 100, 110 and 120 in rank order, the first goes below, the second
// above and the third is left out.
void layOutCallouts(TimelineChart& chart, const std::map<qint64, qint64>& yearCounts,
                    const Scale& scale, qreal width, bool narrow, const TextMetrics& metrics,
                    const Palette& palette) {
    const qreal th = metrics.lineHeight(kCalloutFont);
    const qreal ascent = metrics.ascent(kCalloutFont);
    const size_t limit = narrow ? 3 : 5;
    const qreal bandTop = chart.bandTop;
    const qreal bandBottom = chart.bandTop + chart.bandHeight;
    std::vector<qreal> below;
    std::vector<qreal> above;
    for (qint64 year : rankedYears(yearCounts)) {
        // The ranking puts higher counts first, so the first year with fewer than 2 entries ends
        // the search for all that follow.
        if (chart.callouts.size() >= limit || yearCounts.at(year) < 2) {
            break;
        }
        const qreal x = scale.x(year);
        TimelineChart::Callout callout;
        if (!clashes(below, x)) {
            callout.below = true;
            below.push_back(x);
        } else if (!clashes(above, x)) {
            callout.below = false;
            above.push_back(x);
        } else {
            // A year without a free row doesn't use up the limit; a less busy one further along
            // may still get a callout.
            continue;
        }
        const QString text = QString::number(year);
        const qreal tw = metrics.width(text, kCalloutFont);
        // Centres the label on its dot but keeps it 2 inside the canvas. At width 300, a label 30
        // wide for x = 290 starts at 268 instead of 275. If the label is too wide for both edges,
        // the left one wins.
        const qreal left = std::max(kCanvasEdge, std::min(width - tw - kCanvasEdge, x - tw / 2));
        const auto dot =
            std::find_if(chart.dots.begin(), chart.dots.end(),
                         [year](const TimelineChart::Dot& d) { return d.year == year; });
        // The iterator is used unchecked: LayOutTimeline must have added a dot for every year of
        // the map before this runs.
        const qreal halo = dot->haloRadius;
        if (callout.below) {
            const qreal top = bandBottom - th;
            callout.label = {text, kCalloutFont, {left, top + ascent}, palette.secondaryText};
            const qreal from = chart.trackY + halo;
            const qreal to = top - 2;
            // The leader fills what is left between halo and label, and is omitted if that is 1 or
            // less. With a band from 10 to 74 and a text height of 14, a halo of 9.5 leaves 51.5
            // to 58.
            if (to > from + 1) {
                callout.leader = QLineF(x, from, x, to);
            }
        } else {
            callout.label = {text, kCalloutFont, {left, bandTop + ascent}, palette.secondaryText};
            const qreal from = bandTop + th + 2;
            const qreal to = chart.trackY - halo;
            if (to > from + 1) {
                callout.leader = QLineF(x, from, x, to);
            }
        }
        callout.year = year;
        chart.callouts.push_back(callout);
    }
}

}  // namespace

TimelineChart LayOutTimeline(const TimelineCounts& counts, QSizeF size, const TextMetrics& metrics,
                             bool dark) {
    const qreal width = size.width();
    const qreal height = size.height();
    const Palette palette = paletteFor(dark);
    TimelineChart chart;
    // The message carries its own colour and DrawTimeline stops after it, so the other fields can
    // keep their defaults.
    if (isEmpty(counts)) {
        const qreal ascent = metrics.ascent(kMessageFont);
        const qreal line = metrics.lineHeight(kMessageFont);
        chart.emptyMessage =
            PlacedText{QStringLiteral("Add devices to see your collection timeline."),
                       kMessageFont,
                       {16, ascent + (height - line) / 2},
                       palette.secondaryText};
        return chart;
    }
    const std::map<qint64, qint64>& yearCounts = *counts.yearCounts;
    // Matched to Colors by position: the palette's order without its two text colours.
    chart.colors = {palette.trackFill, palette.trackOutline, palette.tick,  palette.dot,
                    palette.halo,      palette.ring,         palette.leader};

    const qreal yearLine = metrics.lineHeight(kYearFont);
    // The band takes the height left by the year labels, held between 44 and 64. At height 120
    // with a year line of 18, 76 is cut to 64, the band starts at 16 and the track runs at 48.
    chart.bandHeight = std::min<qreal>(64, std::max<qreal>(44, height - yearLine - 6 - 20));
    chart.bandTop = std::max<qreal>(10, (height - (chart.bandHeight + 6 + yearLine)) / 2);
    chart.trackY = chart.bandTop + chart.bandHeight / 2;
    const bool narrow = width < kNarrowWidth;
    const DotSizes dotSizes = narrow ? DotSizes{3.25, 5.75} : DotSizes{4, 7.5};
    Scale scale;
    // Keeps the largest halo, 2 wider than its dot, clear of the canvas edge. For a dot of 7.5 the
    // sum gives 12, so the minimum of 16 decides.
    scale.margin = std::max<qreal>(std::ceil(dotSizes.largest + 2 + 0.625) + 1, 16);
    scale.length = std::max<qreal>(0, width - 2 * scale.margin);
    scale.minYear = counts.minYear;
    scale.span = counts.maxYear - counts.minYear;

    chart.track = QRectF(scale.margin, chart.trackY - kTrackHeight / 2, scale.length, kTrackHeight);

    qint64 largest = 1;
    for (const auto& [year, count] : yearCounts) {
        largest = std::max(largest, count);
    }
    const qreal pitch = scale.span > 0 ? scale.length / qreal(scale.span) : scale.length;
    // Ticks need at least 8 per year to stay apart: 40 years on a length of 300 give 7.5 and no
    // ticks. A span of 1 has no year in between.
    if (scale.span > 1 && pitch >= kMinTickPitch) {
        for (qint64 year = counts.minYear + 1; year < counts.maxYear; ++year) {
            if (!yearCounts.contains(year)) {
                chart.ticks.emplace_back(scale.x(year) - 0.5, chart.trackY - 1.5, 1, 3);
            }
        }
    }
    for (const auto& [year, count] : yearCounts) {
        // Scales from the smallest dot at count 1 to the largest at the highest count; with a
        // maximum of 5, a count of 3 on a wide canvas gives 5.75. If every count is 1 the division
        // would be by zero, so a fixed share is used.
        const qreal f = largest > 1 ? qreal(count - 1) / qreal(largest - 1) : 0.35;
        const qreal radius = dotSizes.smallest + f * (dotSizes.largest - dotSizes.smallest);
        chart.dots.push_back({year, {scale.x(year), chart.trackY}, radius, radius + 2});
    }
    // A lone year is already named under the track, and without a count of 2 or more no year would
    // qualify.
    if (yearCounts.size() >= 2 && largest > 1) {
        layOutCallouts(chart, yearCounts, scale, width, narrow, metrics, palette);
    }

    const qreal baseline = chart.bandTop + chart.bandHeight + 6 + metrics.ascent(kYearFont);
    const QString first = QString::number(counts.minYear);
    // Equal ends would print the same year twice, so one label is centred under the middle dot.
    // Otherwise the labels align with the two ends of the track.
    if (counts.minYear == counts.maxYear) {
        const qreal tw = metrics.width(first, kYearFont);
        chart.yearLabels.push_back({first, kYearFont, {(width - tw) / 2, baseline}, palette.years});
    } else {
        const QString last = QString::number(counts.maxYear);
        const qreal tw = metrics.width(last, kYearFont);
        chart.yearLabels.push_back({first, kYearFont, {scale.margin, baseline}, palette.years});
        chart.yearLabels.push_back(
            {last, kYearFont, {width - scale.margin - tw, baseline}, palette.years});
    }
    return chart;
}

void DrawTimeline(QPainter& g, const TimelineChart& chart) {
    if (chart.emptyMessage) {
        drawText(g, *chart.emptyMessage);
        return;
    }
    const TimelineChart::Colors& colors = chart.colors;
    QPainterPath track;
    track.addRoundedRect(chart.track, 1.5, 1.5);
    g.fillPath(track, colors.trackFill);
    g.strokePath(track, QPen(colors.trackOutline, 0.5));
    g.setPen(Qt::NoPen);
    g.setBrush(colors.tick);
    for (const QRectF& tick : chart.ticks) {
        g.drawEllipse(tick);
    }
    for (const TimelineChart::Dot& dot : chart.dots) {
        // The pen must be cleared for each dot, or the ring pen of the one before would outline
        // this halo.
        g.setPen(Qt::NoPen);
        g.setBrush(colors.halo);
        g.drawEllipse(dot.centre, dot.haloRadius, dot.haloRadius);
        g.setBrush(colors.dot);
        g.drawEllipse(dot.centre, dot.radius, dot.radius);
        g.setPen(QPen(colors.ring, 1.25));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(dot.centre, dot.radius, dot.radius);
    }
    for (const TimelineChart::Callout& callout : chart.callouts) {
        if (callout.leader) {
            g.setPen(QPen(colors.leader, 1));
            g.drawLine(*callout.leader);
        }
        drawText(g, callout.label);
    }
    for (const PlacedText& year : chart.yearLabels) {
        drawText(g, year);
    }
}

}  // namespace insights

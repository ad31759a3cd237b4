/*
 * Turns a list of valued entries into a ring chart in two steps that share nothing but the
 * RingChart struct. LayOutRing works out every position from the canvas size and the text metrics
 * without touching a painter, leaving the text in the hole and the legend to two helpers. DrawRing
 * then paints that result as it stands, so a change of size or style needs a new layout first.
 */
#include "insights/RingChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace insights {
namespace {

constexpr qreal kMargin = 20;
constexpr qreal kLegendWidth = 160;
constexpr qreal kGap = 0.025;
constexpr qreal kInnerFraction = 0.56;
constexpr FontSpec kTotalFont{22, true};
constexpr FontSpec kUnitFont{12, false};
constexpr FontSpec kLegendFont{11, false};

// Cuts toward zero when truncate is set and passes the value through otherwise, so one set of
// legend formulas serves both styles.
qreal whole(qreal value, bool truncate) {
    return truncate ? std::trunc(value) : value;
}

qreal degrees(qreal radians) {
    return radians * 180.0 / std::numbers::pi;
}

void layOutTotal(RingChart& chart, double total, const TextMetrics& metrics,
                 const RingStyle& style) {
    // The word follows the rounded number, not the raw total, so that the two agree: 1.4 gives "1
    // device" and 0 gives "0 devices".
    const qint64 n = std::llround(total);
    const QString number = QString::number(n);
    const QString word = n == 1 ? QStringLiteral("device") : QStringLiteral("devices");
    const qreal wn = metrics.width(number, kTotalFont);
    const qreal hn = metrics.lineHeight(kTotalFont);
    const qreal ww = metrics.width(word, kUnitFont);
    const qreal hw = metrics.lineHeight(kUnitFont);
    // The two lines overlap by 2 and are centred as one block. The same 2 is taken off again for
    // the unit's baseline, so both places must change together.
    const qreal top = chart.centre.y() - (hn + hw - 2) / 2;
    const qreal cx = chart.centre.x();
    chart.total = {
        number, kTotalFont, {cx - wn / 2, top + metrics.ascent(kTotalFont)}, style.totalColor};
    chart.unit = {
        word, kUnitFont, {cx - ww / 2, top + hn - 2 + metrics.ascent(kUnitFont)}, style.unitColor};
}

void layOutLegend(RingChart& chart, const std::vector<const RingEntry*>& shown, QSize size,
                  const TextMetrics& metrics, const RingStyle& style) {
    const bool truncate = style.wholeLegendRows;
    const qreal rows = qreal(shown.size());
    const qreal room = size.height() - 2 * kMargin;
    qreal pitch = whole(metrics.lineHeight(kLegendFont) + 6, truncate);
    // Rows that don't fit between the margins are squeezed evenly. With a height of 140 and 10
    // rows of pitch 20, the room is 100 and the pitch drops to 10.
    if (room < rows * pitch) {
        pitch = whole(room / rows, truncate);
    }
    const qreal legendHeight = rows * pitch;
    const qreal left = size.width() - kLegendWidth - kMargin;
    const qreal top = whole(size.height() / 2.0 - legendHeight / 2, truncate);
    // A pitch of 10 gives a dot of 6. At a pitch of 4 or less nothing positive remains, the row
    // keeps its default empty rectangle and DrawRing paints only the name.
    const qreal dot = whole(std::min<qreal>(12, pitch - 4), truncate);
    const qreal offset = whole(metrics.ascent(kLegendFont) / 2 + pitch / 2 - 1, truncate);
    for (size_t k = 0; k < shown.size(); ++k) {
        const qreal rowTop = top + qreal(k) * pitch;
        const qreal dotTop = whole(rowTop + (pitch - dot) / 2, truncate);
        RingChart::LegendRow row;
        if (dot > 0) {
            row.dot = QRectF(left, dotTop, dot, dot);
        }
        row.dotColor = shown[k]->color;
        row.name = {
            shown[k]->name, kLegendFont, {left + dot + 8, rowTop + offset}, style.nameColor};
        chart.legend.push_back(row);
    }
}

}  // namespace

RingChart LayOutRing(const std::vector<RingEntry>& entries, double total, QSize size,
                     const TextMetrics& metrics, const RingStyle& style) {
    RingChart chart;
    // Points into entries, so it is good only during this call; the chart itself takes copies of
    // names and colours.
    std::vector<const RingEntry*> shown;
    for (const RingEntry& entry : entries) {
        if (entry.value > 0) {
            shown.push_back(&entry);
        }
    }
    // The three margins lie left of the ring, between ring and legend, and right of the legend. A
    // 400 by 240 canvas leaves 180 by 200, so the outer radius is 180 / 2 - 2 = 88.
    const qreal ringWidth = std::trunc(qreal(size.width()) - kLegendWidth - 3 * kMargin);
    const qreal ringHeight = std::trunc(qreal(size.height()) - 2 * kMargin);
    const qreal ringSize = std::trunc(std::min(ringWidth, ringHeight));
    chart.centre = QPointF(kMargin + ringWidth / 2, kMargin + ringHeight / 2);
    chart.outerRadius = ringSize / 2 - 2;
    chart.innerRadius = kInnerFraction * chart.outerRadius;
    chart.dotOutline = style.dotOutline;

    const qreal gap = shown.size() >= 2 ? kGap : 0;
    qreal angle = -std::numbers::pi / 2;
    for (const RingEntry* entry : shown) {
        // The total is taken as given, not summed here. The slices close the circle only if it
        // equals the sum of the positive values.
        const qreal sweep = entry->value / total * 2 * std::numbers::pi;
        const qreal start = angle + gap / 2;
        const qreal end = angle + sweep - gap / 2;
        // A slice no wider than the gap is dropped, for example 3 of 1000 with a sweep of about
        // 0.019. The angle still advances and the legend still lists it, so later slices keep
        // their places.
        if (end > start) {
            chart.slices.push_back({start, end, entry->color});
        }
        angle += sweep;
    }
    layOutTotal(chart, total, metrics, style);
    layOutLegend(chart, shown, size, metrics, style);
    return chart;
}

void DrawRing(QPainter& g, const RingChart& chart) {
    const QPointF& c = chart.centre;
    const qreal outer = chart.outerRadius;
    const qreal inner = chart.innerRadius;
    if (outer > 0) {
        const QRectF outerBox(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
        const QRectF innerBox(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner);
        for (const RingChart::Slice& slice : chart.slices) {
            // Qt counts angles in degrees counter-clockwise; the slices turn clockwise.
            QPainterPath path;
            // The outer and inner arcs run in opposite directions, so their windings cancel in the
            // hole even when one slice fills the whole ring.
            path.setFillRule(Qt::WindingFill);
            path.arcMoveTo(outerBox, -degrees(slice.start));
            path.arcTo(outerBox, -degrees(slice.start), -degrees(slice.end - slice.start));
            // arcTo joins the outer arc's end to the inner circle with a straight line, then
            // sweeps back to the start angle; closing the path adds the other side.
            path.arcTo(innerBox, -degrees(slice.end), degrees(slice.end - slice.start));
            path.closeSubpath();
            g.fillPath(path, slice.color);
        }
    }
    drawText(g, chart.total);
    drawText(g, chart.unit);
    for (const RingChart::LegendRow& row : chart.legend) {
        if (!row.dot.isEmpty()) {
            g.setPen(QPen(chart.dotOutline, 1));
            g.setBrush(row.dotColor);
            g.drawEllipse(row.dot);
        }
        drawText(g, row.name);
    }
}

}  // namespace insights

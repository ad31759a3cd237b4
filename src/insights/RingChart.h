#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

#include "insights/ChartText.h"

class QPainter;

namespace insights {

// A ring divided into slices, the total in its hole and a legend beside it, as the Type
// and Condition cards draw them. Angles are in radians from the positive x axis with y
// growing downward, so they turn clockwise; the first slice starts at 12 o'clock.
struct RingChart {
    struct Slice {
        qreal start = 0;
        qreal end = 0;
        QColor color;
    };
    struct LegendRow {
        QRectF dot;  // empty when the rows are too tight for a dot
        QColor dotColor;
        PlacedText name;
    };

    QPointF centre;
    qreal outerRadius = 0;
    qreal innerRadius = 0;
    std::vector<Slice> slices;
    PlacedText total;
    PlacedText unit;
    std::vector<LegendRow> legend;
    QColor dotOutline;
};

struct RingEntry {
    QString name;
    double value = 0;
    QColor color;
};

// What differs between the cards that draw rings.
struct RingStyle {
    QColor totalColor;
    QColor unitColor;
    QColor nameColor;
    QColor dotOutline;
    // Legend rows on whole points (pitch, top, dot size and baseline truncated).
    bool wholeLegendRows = false;
};

// Lays out the entries in their order; entries of 0 or less are left out.
RingChart LayOutRing(const std::vector<RingEntry>& entries, double total, QSize size,
                     const TextMetrics& metrics, const RingStyle& style);
void DrawRing(QPainter& g, const RingChart& chart);

}  // namespace insights

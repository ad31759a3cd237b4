#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>
#include <vector>

#include "insights/ChartText.h"
#include "insights/EmptyState.h"

class QPainter;

namespace insights {

struct CollectionSources;

// The Processor card's figures: the five processor groups' labels and counts, in the
// fixed group order, empty groups included.
struct ProcessorCounts {
    QStringList categories;
    QList<double> values;
};

// Counts the entries by the ProcessorFamily the search cache gives their ModelUUID,
// compared whole with the group table, letter case ignored.
ProcessorCounts LoadProcessorCounts(const CollectionSources& sources);

struct ProcessorChart {
    struct Segment {
        QRectF span;
        QColor color;
        bool roundedStart = false;
        bool roundedEnd = false;
    };
    struct LegendRow {
        QRectF dot;
        QColor dotColor;
        PlacedText value;
        PlacedText label;
    };
    QRectF track;
    QColor trackColor;
    std::vector<Segment> segments;
    std::vector<QRectF> cuts;  // the gaps between segments, in the window background
    QColor cutColor;
    std::vector<LegendRow> legend;
    QColor dotOutline;
    std::optional<EmptyState> emptyState;
    bool nothing = false;  // a canvas without area draws nothing
};

ProcessorChart LayOutProcessors(const ProcessorCounts& counts, QSizeF size,
                                const TextMetrics& metrics, const QColor& emptyTextColor);
void DrawProcessors(QPainter& g, const ProcessorChart& chart, qreal devicePixelRatio);

}  // namespace insights

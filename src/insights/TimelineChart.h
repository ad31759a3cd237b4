#pragma once

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "insights/ChartText.h"
#include "insights/TimelineCard.h"

class QPainter;

namespace insights {

// What the Timeline card draws: a track across the counted years, a dot per year with
// devices, ticks for the years between without any, callouts for the busiest years and
// the first and last year under the track; or, with nothing counted, one message.
struct TimelineChart {
    struct Dot {
        qint64 year = 0;
        QPointF centre;
        qreal radius = 0;
        qreal haloRadius = 0;
    };
    struct Callout {
        qint64 year = 0;
        bool below = true;
        PlacedText label;
        std::optional<QLineF> leader;
    };
    struct Colors {
        QColor trackFill, trackOutline, tick, dot, halo, ring, leader;
    };

    std::optional<PlacedText> emptyMessage;
    qreal bandTop = 0;
    qreal bandHeight = 0;
    qreal trackY = 0;
    QRectF track;
    std::vector<QRectF> ticks;
    std::vector<Dot> dots;
    std::vector<Callout> callouts;
    std::vector<PlacedText> yearLabels;
    Colors colors;
};

TimelineChart LayOutTimeline(const TimelineCounts& counts, QSizeF size, const TextMetrics& metrics,
                             bool dark);
void DrawTimeline(QPainter& g, const TimelineChart& chart);

}  // namespace insights

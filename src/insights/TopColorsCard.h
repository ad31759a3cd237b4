#pragma once

#include <QColor>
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

// The Top Colors card's figures: up to five colour names, most entries first, and the
// colour value that stands for each.
struct TopColors {
    QStringList names;
    QStringList hexes;
};

// Groups the entries' ModelColor by the Name that ColorDetails gives it; a group's value
// is the one most of its entries have (the first met among equals). Entries without a
// colour ("None", empty, unknown id, empty Name or Value) are left out. Groups with equal
// totals keep the order in which they were first met.
TopColors LoadTopColors(const CollectionSources& sources);

// The colour of a value text "RRGGBB", with or without a leading "#"; black for any
// other text.
QColor SwatchColor(const QString& hex);

struct TopColorsChart {
    struct Swatch {
        QRectF disc;
        QColor fill;
        QColor outline;
        PlacedText label;
    };
    std::vector<Swatch> swatches;
    std::optional<EmptyState> emptyState;
};

TopColorsChart LayOutTopColors(const TopColors& colors, QSizeF size, const TextMetrics& metrics,
                               bool dark, const QColor& emptyTextColor);
void DrawTopColors(QPainter& g, const TopColorsChart& chart, qreal devicePixelRatio);

}  // namespace insights

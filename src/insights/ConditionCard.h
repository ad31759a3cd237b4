#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QStringList>
#include <optional>

#include "insights/EmptyState.h"
#include "insights/RingChart.h"

namespace insights {

struct CollectionSources;

// The Condition card's figures: the catalog's conditions that entries are in, in the
// order of the catalog's table, with their colours fixed when the card loads.
struct ConditionCounts {
    QStringList labels;
    QList<qint64> counts;
    QList<QColor> colors;
    qint64 totalRated = 0;
};

// The colour of a ConditionColor name ("Green", "LightGreen", "Yellow", "Orange", "Red";
// letter case ignored; anything else gray) in the appearance in force.
QColor ConditionColor(const QString& colorName);

// Counts the entries by DeviceCondition against MyModelsCondition. A row without an
// identifier or a name is left out; an identifier listed twice counts under its first row.
ConditionCounts LoadConditionCounts(const CollectionSources& sources);

// The ring in the table's order, or, when nothing is rated, the empty state.
struct ConditionChart {
    std::optional<RingChart> ring;
    std::optional<EmptyState> emptyState;
};

ConditionChart LayOutCondition(const ConditionCounts& counts, QSize size,
                               const TextMetrics& metrics, bool dark, const QColor& emptyTextColor);
void DrawCondition(QPainter& g, const ConditionChart& chart, qreal devicePixelRatio);

}  // namespace insights

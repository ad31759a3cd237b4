#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "insights/ChartText.h"

class QPainter;

namespace insights {

// A card's empty state: a symbol above a one-line message, centred as one block and
// raised a little.
struct EmptyState {
    QString symbol;
    QRectF symbolRect;
    QColor symbolTint;
    PlacedText message;
};

// wholePoints rounds every position to whole points.
EmptyState LayOutEmptyState(const QString& symbol, const QString& message, QSizeF size,
                            const TextMetrics& metrics, const QColor& textColor,
                            const QColor& symbolTint, bool wholePoints);
// Draws the symbol when there is such a picture, and the message in any case.
void DrawEmptyState(QPainter& g, const EmptyState& state, qreal devicePixelRatio);

}  // namespace insights

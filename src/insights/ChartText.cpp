#include "insights/ChartText.h"

#include <QFontMetricsF>
#include <QPainter>

namespace insights {

QFont chartFont(FontSpec spec) {
    QFont font;
    font.setPixelSize(spec.points);
    font.setBold(spec.bold);
    return font;
}

qreal FontTextMetrics::width(const QString& text, FontSpec font) const {
    return QFontMetricsF(chartFont(font)).horizontalAdvance(text);
}

qreal FontTextMetrics::lineHeight(FontSpec font) const {
    return QFontMetricsF(chartFont(font)).height();
}

qreal FontTextMetrics::ascent(FontSpec font) const {
    return QFontMetricsF(chartFont(font)).ascent();
}

void drawText(QPainter& g, const PlacedText& text) {
    g.setFont(chartFont(text.font));
    g.setPen(text.color);
    g.drawText(text.baseline, text.text);
}

}  // namespace insights

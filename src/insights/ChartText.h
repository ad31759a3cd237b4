#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace insights {

// The system font at a size in points (one point is one pixel), regular or bold.
struct FontSpec {
    int points = 13;
    bool bold = false;
};

QFont chartFont(FontSpec spec);

// What the chart layouts measure of text. Tests give fixed figures.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual qreal width(const QString& text, FontSpec font) const = 0;
    virtual qreal lineHeight(FontSpec font) const = 0;
    virtual qreal ascent(FontSpec font) const = 0;
};

// The metrics of the fonts the charts are drawn in.
class FontTextMetrics : public TextMetrics {
  public:
    qreal width(const QString& text, FontSpec font) const override;
    qreal lineHeight(FontSpec font) const override;
    qreal ascent(FontSpec font) const override;
};

// One line of text at its baseline's left end.
struct PlacedText {
    QString text;
    FontSpec font;
    QPointF baseline;
    QColor color;
};

void drawText(QPainter& g, const PlacedText& text);

}  // namespace insights

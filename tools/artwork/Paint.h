#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Shared drawing vocabulary of every picture: colour arithmetic, the lit body surfaces,
// screens with their wallpaper and the soft shadow under every object.
namespace artwork::paint {

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor lighter(const QColor& color, qreal amount);  // towards white, 0..1
QColor darker(const QColor& color, qreal amount);   // towards black, 0..1
QColor withAlpha(QColor color, int alpha);
qreal luminance(const QColor& color);

QPainterPath roundedRect(const QRectF& rect, qreal radius);
QPainterPath roundedRect(const QRectF& rect, qreal rx, qreal ry);

// A surface lit from above: lighter at the top edge, a shade darker at the bottom.
QBrush body(const QRectF& rect, const QColor& base);
// The same light falling across a surface from the left.
QBrush bodyAcross(const QRectF& rect, const QColor& base);
QBrush vertical(const QRectF& rect, const QColor& top, const QColor& bottom);

// Fills a shape with a crisp edge a little darker than its colour, so light objects hold
// on white and dark ones on black.
void fill(QPainter& painter, const QPainterPath& shape, const QBrush& brush, const QColor& base);
void fill(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush,
          const QColor& base);
// A thin lighter line along the top of a shape: the rim catching the light.
void rim(QPainter& painter, const QPainterPath& shape, const QColor& base);

// A lit display: seeded wallpaper, a soft glass sheen and a dark edge.
void screen(QPainter& painter, const QPainterPath& shape, quint32 seed);
void screen(QPainter& painter, const QRectF& rect, qreal radius, quint32 seed);
// A curved tube display of the older machines.
void tubeScreen(QPainter& painter, const QRectF& rect, qreal radius, quint32 seed);
// A monochrome liquid-crystal panel.
void lcd(QPainter& painter, const QRectF& rect, qreal radius, const QColor& tint);
// The two colours of the wallpaper chosen by a seed.
std::pair<QColor, QColor> wallpaperColours(quint32 seed);

// A round glossy button or lens.
void lens(QPainter& painter, const QPointF& centre, qreal radius, const QColor& rimColour);
void dot(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);
// A row of ventilation slots or holes.
void perforation(QPainter& painter, const QRectF& area, qreal pitch, qreal hole,
                 const QColor& colour);

// The picture with a soft drop shadow below it (in pixels of the image).
QImage withShadow(const QImage& art, qreal blur, qreal offsetY, qreal opacity);
QImage blurred(const QImage& image, int radius);

}  // namespace artwork::paint

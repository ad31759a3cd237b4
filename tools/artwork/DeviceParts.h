#pragma once

#include <QColor>
#include <QPainter>
#include <QPolygonF>

// Small parts that several device drawings share.
namespace artwork::parts {

// A point inside a four-cornered area (top-left, top-right, bottom-right, bottom-left)
// at the fractions u across and v down.
QPointF inQuad(const QPolygonF& quad, qreal u, qreal v);

// Rows of keys filling a four-cornered area (a keyboard seen at an angle).
void keys(QPainter& painter, const QPolygonF& area, int rows, int columns, const QColor& keyColour,
          const QColor& wellColour);

// A dark slot (a disk or paper slot).
void slot(QPainter& painter, const QRectF& rect, const QColor& body);

// Horizontal grooves (vents or a speaker grille).
void grooves(QPainter& painter, const QRectF& area, int count, const QColor& body);

// A small status light.
void led(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);

// A ring with a dark centre (power button, jack).
void button(QPainter& painter, const QPointF& centre, qreal radius, const QColor& body);

}  // namespace artwork::parts

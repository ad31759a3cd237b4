#include "DeviceParts.h"

#include "Paint.h"

namespace artwork::parts {

using namespace artwork::paint;

QPointF inQuad(const QPolygonF& quad, qreal u, qreal v) {
    const QPointF top = quad[0] + (quad[1] - quad[0]) * u;
    const QPointF bottom = quad[3] + (quad[2] - quad[3]) * u;
    return top + (bottom - top) * v;
}

void keys(QPainter& painter, const QPolygonF& area, int rows, int columns, const QColor& keyColour,
          const QColor& wellColour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(wellColour);
    painter.drawPolygon(area);
    const qreal gap = 0.16;
    for (int row = 0; row < rows; ++row) {
        const bool spaceRow = row == rows - 1;
        const int count = spaceRow ? 3 : columns;
        for (int column = 0; column < count; ++column) {
            qreal u0 = (column + gap) / count;
            qreal u1 = (column + 1 - gap) / count;
            if (spaceRow) {
                // Short keys beside a wide space bar.
                const qreal edges[] = {0, 0.25, 0.75, 1};
                u0 = edges[column] + gap / columns;
                u1 = edges[column + 1] - gap / columns;
            }
            const qreal v0 = (row + gap) / rows;
            const qreal v1 = (row + 1 - gap) / rows;
            QPolygonF key;
            key << inQuad(area, u0, v0) << inQuad(area, u1, v0) << inQuad(area, u1, v1)
                << inQuad(area, u0, v1);
            painter.setBrush(keyColour);
            painter.drawPolygon(key);
        }
    }
    painter.restore();
}

void slot(QPainter& painter, const QRectF& rect, const QColor& body) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(darker(body, 0.7));
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.setBrush(withAlpha(lighter(body, 0.6), 150));
    painter.drawRect(
        QRectF(rect.left() + rect.height() / 2, rect.bottom(), rect.width() - rect.height(), 0.5));
    painter.restore();
}

void grooves(QPainter& painter, const QRectF& area, int count, const QColor& body) {
    painter.save();
    const qreal step = area.height() / count;
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + step * (i + 0.5);
        painter.setPen(QPen(darker(body, 0.3), step * 0.45, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.restore();
}

void led(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(colour, 70));
    painter.drawEllipse(centre, radius * 2, radius * 2);
    painter.restore();
    dot(painter, centre, radius, colour);
}

void button(QPainter& painter, const QPointF& centre, qreal radius, const QColor& body) {
    painter.save();
    painter.setPen(QPen(darker(body, 0.35), 0.8));
    painter.setBrush(
        vertical(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                 darker(body, 0.12), lighter(body, 0.2)));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

}  // namespace artwork::parts

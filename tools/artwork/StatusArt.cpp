#include "StatusArt.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "Paint.h"

namespace artwork {
namespace {

const QColor kGreen(0x34, 0xc7, 0x59);
const QColor kYellow(0xff, 0xc4, 0x1f);
const QColor kRed(0xff, 0x45, 0x3a);
const QColor kGrey(0x9a, 0x9e, 0xa6);

QList<QColor> coloursOf(const QString& status) {
    const QString s = status.toLower();
    if (s == "supported") {
        return {kGreen};
    }
    if (s == "vintage") {
        return {kYellow};
    }
    if (s == "obsolete") {
        return {kRed};
    }
    if (s == "mixed") {
        return {kGreen, kYellow};
    }
    if (s == "mixed2") {
        return {kYellow, kRed};
    }
    if (s == "mixed3") {
        return {kGreen, kYellow, kRed};
    }
    return {kGrey};
}

}  // namespace

QStringList standardStatuses() {
    return {"Supported", "Vintage", "Obsolete", "Mixed", "Mixed2", "Mixed3", "--"};
}

QImage renderStatus(const QString& status, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 32.0, pixels / 32.0);
    const QPointF c(16, 16);
    const qreal r = 12.5;
    const QList<QColor> colours = coloursOf(status);
    const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Each colour takes an equal slice, starting at the top and going clockwise.
    const qreal sweep = 360.0 / colours.size();
    for (int i = 0; i < colours.size(); ++i) {
        QPainterPath slice;
        if (colours.size() == 1) {
            slice.addEllipse(disc);
        } else {
            slice.moveTo(c);
            slice.arcTo(disc, 90 - i * sweep, -sweep);
            slice.closeSubpath();
        }
        QRadialGradient light(c - QPointF(4, 5), r * 1.5);
        light.setColorAt(0, paint::lighter(colours[i], 0.35));
        light.setColorAt(1, paint::darker(colours[i], 0.12));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(slice);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.drawEllipse(disc);
    // The glint.
    QRadialGradient glint(QPointF(16, 9), 9);
    glint.setColorAt(0, QColor(255, 255, 255, 150));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QRectF(8, 4.5, 16, 10));
    return image;
}

}  // namespace artwork

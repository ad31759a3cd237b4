#include "Flags.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "Paint.h"

namespace artwork {
namespace {

// Every flag is drawn on a 30 x 20 field.
const QRectF kField(0, 0, 30, 20);

const QColor kRed(0xd7, 0x26, 0x2f);
const QColor kBlue(0x1f, 0x3a, 0x8c);
const QColor kNavy(0x0b, 0x25, 0x64);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kYellow(0xff, 0xd2, 0x2e);

QPainterPath star(const QPointF& centre, qreal outer, int points, qreal innerRatio = 0.4) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2) ? outer * innerRatio : outer;
        const qreal a = qDegreesToRadians(-90.0 + i * 180.0 / points);
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

void band(QPainter& p, const QPointF& a, const QPointF& b, qreal width, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// The union flag within a rectangle (the whole field or a canton).
void unionFlag(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, kNavy);
    const qreal u = r.height() / 10;
    band(p, r.topLeft(), r.bottomRight(), 2 * u, kWhite);
    band(p, r.bottomLeft(), r.topRight(), 2 * u, kWhite);
    band(p, r.topLeft(), r.bottomRight(), 0.7 * u, kRed);
    band(p, r.bottomLeft(), r.topRight(), 0.7 * u, kRed);
    p.fillRect(QRectF(r.center().x() - 1.7 * u, r.top(), 3.4 * u, r.height()), kWhite);
    p.fillRect(QRectF(r.left(), r.center().y() - 1.7 * u, r.width(), 3.4 * u), kWhite);
    p.fillRect(QRectF(r.center().x() - u, r.top(), 2 * u, r.height()), kRed);
    p.fillRect(QRectF(r.left(), r.center().y() - u, r.width(), 2 * u), kRed);
    p.restore();
}

void nordicCross(QPainter& p, const QColor& field, const QColor& border, const QColor& cross) {
    p.fillRect(kField, field);
    if (border.isValid()) {
        p.fillRect(QRectF(8, 0, 6, 20), border);
        p.fillRect(QRectF(0, 7, 30, 6), border);
    }
    p.fillRect(QRectF(9, 0, 4, 20), cross);
    p.fillRect(QRectF(0, 8, 30, 4), cross);
}

void unitedStates(QPainter& p) {
    for (int i = 0; i < 13; ++i) {
        p.fillRect(QRectF(0, i * 20.0 / 13, 30, 20.0 / 13 + 0.02), i % 2 ? kWhite : kRed);
    }
    const QRectF canton(0, 0, 13, 20.0 * 7 / 13);
    p.fillRect(canton, kNavy);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5 - (row % 2); ++column) {
            const QPointF c(1.6 + column * 2.5 + (row % 2) * 1.25, 1.5 + row * 2.5);
            fillPath(p, star(c, 0.75, 5), kWhite);
        }
    }
}

void europe(QPainter& p) {
    p.fillRect(kField, QColor(0x00, 0x33, 0x99));
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        const QPointF c(15 + 6 * std::sin(a), 10 - 6 * std::cos(a));
        fillPath(p, star(c, 1.1, 5), kYellow);
    }
}

void china(QPainter& p) {
    p.fillRect(kField, QColor(0xde, 0x29, 0x10));
    fillPath(p, star(QPointF(5, 5), 3, 5), kYellow);
    const QPointF small[] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
    for (const QPointF& c : small) {
        fillPath(p, star(c, 1, 5), kYellow);
    }
}

void canada(QPainter& p) {
    p.fillRect(kField, kWhite);
    p.fillRect(QRectF(0, 0, 7.5, 20), kRed);
    p.fillRect(QRectF(22.5, 0, 7.5, 20), kRed);
    QPainterPath leaf;
    const QPointF pts[] = {{15, 3},      {16.2, 5.6},  {17.8, 5},    {17.2, 8.4},  {19.4, 6.4},
                           {19.8, 7.8},  {21.6, 7.4},  {20.8, 10.2}, {21.6, 10.8}, {18.2, 13.4},
                           {18.6, 14.6}, {15.4, 14.2}, {15.4, 17},   {14.6, 17},   {14.6, 14.2},
                           {11.4, 14.6}, {11.8, 13.4}, {8.4, 10.8},  {9.2, 10.2},  {8.4, 7.4},
                           {10.2, 7.8},  {10.6, 6.4},  {12.8, 8.4},  {12.2, 5},    {13.8, 5.6}};
    leaf.moveTo(pts[0]);
    for (const QPointF& point : pts) {
        leaf.lineTo(point);
    }
    leaf.closeSubpath();
    fillPath(p, leaf, kRed);
}

void japan(QPainter& p) {
    p.fillRect(kField, kWhite);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xbc, 0x00, 0x2d));
    p.drawEllipse(QPointF(15, 10), 6, 6);
}

void hongKong(QPainter& p) {
    p.fillRect(kField, QColor(0xde, 0x29, 0x10));
    for (int i = 0; i < 5; ++i) {
        QPainterPath petal;
        petal.moveTo(15, 10);
        petal.cubicTo(12.5, 7.5, 13, 3.2, 15.6, 2.8);
        petal.cubicTo(17.6, 3.6, 17.4, 6.8, 15, 10);
        QTransform turn;
        turn.translate(15, 10);
        turn.rotate(i * 72.0);
        turn.translate(-15, -10);
        fillPath(p, turn.map(petal), kWhite);
    }
}

void switzerland(QPainter& p) {
    p.fillRect(kField, QColor(0xda, 0x29, 0x1c));
    p.fillRect(QRectF(13.2, 4, 3.6, 12), kWhite);
    p.fillRect(QRectF(9, 8.2, 12, 3.6), kWhite);
}

void blueEnsign(QPainter& p, bool newZealand) {
    p.fillRect(kField, kNavy);
    unionFlag(p, QRectF(0, 0, 15, 10));
    if (newZealand) {
        const QPointF stars[] = {{23, 4}, {20, 9}, {25.6, 8.2}, {23, 16}};
        for (const QPointF& c : stars) {
            fillPath(p, star(c, 1.6, 5), kWhite);
            fillPath(p, star(c, 1.05, 5), kRed);
        }
        return;
    }
    fillPath(p, star(QPointF(7.5, 15), 2.6, 7, 0.45), kWhite);
    const QPointF cross[] = {{22.5, 3.5}, {18.5, 9}, {26.5, 8}, {22.5, 16.5}};
    for (const QPointF& c : cross) {
        fillPath(p, star(c, 1.4, 7, 0.45), kWhite);
    }
    fillPath(p, star(QPointF(24.6, 11), 0.8, 5), kWhite);
}

void drawField(QPainter& p, const QString& code) {
    if (code == "USD") {
        unitedStates(p);
    } else if (code == "EUR") {
        europe(p);
    } else if (code == "GBP") {
        unionFlag(p, kField);
    } else if (code == "JPY") {
        japan(p);
    } else if (code == "CNY") {
        china(p);
    } else if (code == "CAD") {
        canada(p);
    } else if (code == "AUD") {
        blueEnsign(p, false);
    } else if (code == "NZD") {
        blueEnsign(p, true);
    } else if (code == "NOK") {
        nordicCross(p, QColor(0xba, 0x0c, 0x2f), kWhite, QColor(0x00, 0x20, 0x5b));
    } else if (code == "SEK") {
        nordicCross(p, QColor(0x00, 0x6a, 0xa7), QColor(), QColor(0xfe, 0xcc, 0x00));
    } else if (code == "CHF") {
        switzerland(p);
    } else if (code == "HKD") {
        hongKong(p);
    }
}

}  // namespace

QStringList currencyCodes() {
    return {"AUD", "CAD", "CNY", "EUR", "HKD", "JPY", "GBP", "NZD", "NOK", "SEK", "CHF", "USD"};
}

QImage renderFlag(const QString& code, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal height = pixels * 0.72;
    const QRectF target(0, (pixels - height) / 2, pixels, height);
    const qreal radius = pixels / 10.0;
    QPainterPath shape;
    shape.addRoundedRect(target.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.save();
    p.setClipPath(shape);
    p.translate(target.topLeft());
    p.scale(target.width() / kField.width(), target.height() / kField.height());
    drawField(p, code);
    p.restore();
    // A soft sheen and a hairline edge so light flags hold on white.
    p.save();
    p.setClipPath(shape);
    QLinearGradient sheen(target.topLeft(), target.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 30));
    p.fillRect(target, sheen);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 70), std::max(0.6, pixels / 32.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

}  // namespace artwork

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "DeviceArt.h"
#include "DeviceParts.h"
#include "Paint.h"

namespace artwork {
namespace {

using namespace paint;

const QColor kGlass(0x0d, 0x0e, 0x11);

// A slab with a metal frame and a black glass front: the shape of phones and tablets.
void glassSlab(QPainter& p, const QRectF& frame, qreal radius, const QColor& metal) {
    fill(p, frame, radius, bodyAcross(frame, metal), metal);
    const QRectF glass = frame.adjusted(1.6, 1.6, -1.6, -1.6);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRoundedRect(glass, radius - 1.4, radius - 1.4);
    p.restore();
}

void sideButtons(QPainter& p, const QRectF& frame, const QColor& metal) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(darker(metal, 0.15));
    p.drawRoundedRect(QRectF(frame.left() - 1.2, frame.top() + 20, 1.6, 8), 0.8, 0.8);
    p.drawRoundedRect(QRectF(frame.left() - 1.2, frame.top() + 31, 1.6, 8), 0.8, 0.8);
    p.drawRoundedRect(QRectF(frame.right() - 0.4, frame.top() + 26, 1.6, 12), 0.8, 0.8);
    p.restore();
}

void homeButton(QPainter& p, const QPointF& centre, qreal radius) {
    p.save();
    p.setPen(QPen(QColor(0x55, 0x58, 0x60), 0.8));
    p.setBrush(QColor(0x16, 0x17, 0x1a));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void phoneFace(QPainter& p, const QRectF& frame, const DeviceSpec& s, bool fullScreen) {
    glassSlab(p, frame, 11, s.body);
    sideButtons(p, frame, s.body);
    if (fullScreen) {
        screen(p, frame.adjusted(3.4, 3.4, -3.4, -3.4), 8.5, s.seed);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kGlass);
        p.drawRoundedRect(QRectF(frame.center().x() - 7, frame.top() + 6, 14, 4), 2, 2);
        p.restore();
    } else {
        screen(p, frame.adjusted(4.5, 16, -4.5, -16), 1, s.seed);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3a, 0x3c, 0x42));
        p.drawRoundedRect(QRectF(frame.center().x() - 5, frame.top() + 8, 10, 1.8), 0.9, 0.9);
        p.restore();
        homeButton(p, QPointF(frame.center().x(), frame.bottom() - 8), 4.6);
    }
}

void ipodClassic(QPainter& p, const DeviceSpec& s, const QRectF& box, bool mini) {
    const QColor front = s.variant == "classic" ? s.body : s.body;
    const qreal radius = mini ? 10 : 9;
    if (!mini) {
        // The polished steel back shows round the white front.
        fill(p, box.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1,
             bodyAcross(box, QColor(0xc8, 0xcb, 0xd0)), QColor(0xc8, 0xcb, 0xd0));
    }
    fill(p, box, radius, mini ? bodyAcross(box, front) : body(box, front), front);
    rim(p, roundedRect(box, radius), front);
    const QRectF display(box.left() + box.width() * 0.12, box.top() + box.height() * 0.08,
                         box.width() * 0.76, box.height() * 0.36);
    screen(p, display, 2.5, s.seed);
    const QPointF centre(box.center().x(), box.top() + box.height() * 0.72);
    const qreal wheel = box.width() * 0.33;
    const QColor wheelColour = mini ? QColor(0xf0, 0xf0, 0xf0) : lighter(front, 0.35);
    p.save();
    p.setPen(QPen(darker(front, 0.2), 0.7));
    p.setBrush(vertical(QRectF(centre.x() - wheel, centre.y() - wheel, 2 * wheel, 2 * wheel),
                        darker(wheelColour, 0.06), lighter(wheelColour, 0.2)));
    p.drawEllipse(centre, wheel, wheel);
    p.setBrush(vertical(QRectF(centre.x() - wheel / 2.6, centre.y() - wheel / 2.6, wheel, wheel),
                        lighter(front, 0.2), darker(front, 0.05)));
    p.drawEllipse(centre, wheel / 2.6, wheel / 2.6);
    p.setPen(QPen(darker(wheelColour, 0.35), 1.2, Qt::SolidLine, Qt::RoundCap));
    const qreal mark = wheel * 0.72;
    p.drawLine(centre + QPointF(-3, -mark), centre + QPointF(3, -mark));
    p.drawLine(centre + QPointF(mark, -2), centre + QPointF(mark, 2));
    p.drawLine(centre + QPointF(-mark, -2), centre + QPointF(-mark, 2));
    p.drawLine(centre + QPointF(-2, mark), centre + QPointF(2, mark));
    p.restore();
}

void ipodShuffle(QPainter& p, const DeviceSpec& s) {
    const QRectF clip(36, 30, 56, 66);
    fill(p, clip, 8, bodyAcross(clip, s.body), s.body);
    rim(p, roundedRect(clip, 8), s.body);
    const QPointF centre = clip.center();
    p.save();
    p.setPen(QPen(darker(s.body, 0.25), 0.8));
    p.setBrush(lighter(s.body, 0.3));
    p.drawEllipse(centre, 18, 18);
    p.setBrush(s.body);
    p.drawEllipse(centre, 7, 7);
    p.setPen(QPen(darker(s.body, 0.45), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-3, -12.5), centre + QPointF(3, -12.5));
    p.drawLine(centre + QPointF(-3, 12.5), centre + QPointF(3, 12.5));
    p.drawLine(centre + QPointF(0, 9.5), centre + QPointF(0, 15.5));
    p.restore();
}

}  // namespace

void drawPhone(QPainter& p, const DeviceSpec& s) {
    phoneFace(p, QRectF(38, 6, 52, 116), s, s.variant == "full");
}

void drawTablet(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "newton") {
        const QRectF box(26, 4, 76, 120);
        fill(p, box, 8, body(box, s.body), s.body);
        rim(p, roundedRect(box, 8), s.body);
        const QRectF panel(34, 12, 60, 72);
        lcd(p, panel, 3, QColor(0xa9, 0xb8, 0x9c));
        p.save();
        p.setPen(QPen(QColor(0x2b, 0x32, 0x2a), 1.1, Qt::SolidLine, Qt::RoundCap));
        QPainterPath ink;
        ink.moveTo(40, 40);
        ink.cubicTo(44, 30, 48, 48, 52, 38);
        ink.cubicTo(56, 28, 60, 46, 64, 36);
        ink.cubicTo(68, 30, 72, 44, 78, 38);
        p.drawPath(ink);
        for (int i = 0; i < 3; ++i) {
            p.drawLine(QPointF(40, 54 + i * 8), QPointF(40 + 36 - i * 9, 54 + i * 8));
        }
        p.restore();
        p.save();
        p.setPen(QPen(lighter(s.body, 0.5), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            const qreal x = 38 + i * 13;
            p.drawLine(QPointF(x, 92), QPointF(x + 5, 92));
        }
        p.restore();
        parts::grooves(p, QRectF(44, 102, 40, 14), 4, s.body);
        return;
    }
    const QRectF frame(22, 8, 84, 112);
    glassSlab(p, frame, 9, s.body);
    if (s.variant == "full") {
        screen(p, frame.adjusted(4.5, 4.5, -4.5, -4.5), 5.5, s.seed);
    } else {
        screen(p, frame.adjusted(6.5, 14, -6.5, -14), 1, s.seed);
        homeButton(p, QPointF(frame.center().x(), frame.bottom() - 7), 4);
    }
}

void drawWatch(QPainter& p, const DeviceSpec& s) {
    const bool ultra = s.variant == "ultra";
    const QColor band = s.accent.isValid() ? s.accent
                        : ultra            ? QColor(0xf2, 0x7b, 0x2c)
                                           : darker(s.body, 0.25);
    const QRectF top(44, 0, 40, 34);
    const QRectF bottom(44, 94, 40, 34);
    fill(p, top, 6, vertical(top, darker(band, 0.15), band), band);
    fill(p, bottom, 6, vertical(bottom, band, darker(band, 0.15)), band);
    perforation(p, QRectF(58, 104, 12, 22), 6, 1.1, darker(band, 0.4));
    const QRectF caseRect(34, 26, 60, 76);
    const qreal radius = ultra ? 12 : 17;
    fill(p, caseRect, radius, bodyAcross(caseRect, s.body), s.body);
    rim(p, roundedRect(caseRect, radius), s.body);
    // Crown and side button.
    fill(p, QRectF(93, 44, 6, 12), 2, bodyAcross(QRectF(93, 44, 6, 12), s.body), s.body);
    fill(p, QRectF(94, 62, 3, 14), 1.5, QBrush(darker(s.body, 0.1)), s.body);
    if (ultra) {
        fill(p, QRectF(30, 44, 4, 12), 1.5, QBrush(QColor(0xf2, 0x7b, 0x2c)),
             QColor(0xf2, 0x7b, 0x2c));
    }
    const QRectF face = caseRect.adjusted(4, 4, -4, -4);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kGlass);
    p.drawRoundedRect(face, radius - 3, radius - 3);
    p.restore();
    // Activity rings.
    const QPointF c = face.center();
    const QColor rings[] = {QColor(0xfa, 0x11, 0x4f), QColor(0x92, 0xe8, 0x2a),
                            QColor(0x1e, 0xea, 0xef)};
    const qreal sweep[] = {290, 220, 250};
    for (int i = 0; i < 3; ++i) {
        const qreal r = 20 - i * 5.5;
        const QRectF arc(c.x() - r, c.y() - r, 2 * r, 2 * r);
        p.save();
        p.setPen(QPen(withAlpha(rings[i], 60), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(arc);
        p.setPen(QPen(rings[i], 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(arc, 90 * 16, -int(sweep[(i + s.seed) % 3] * 16));
        p.restore();
    }
}

void drawMusicPlayer(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    if (v == "touch") {
        phoneFace(p, QRectF(38, 6, 52, 116), s, false);
    } else if (v == "shuffle") {
        ipodShuffle(p, s);
    } else if (v == "nano") {
        ipodClassic(p, s, QRectF(44, 8, 40, 112), true);
    } else if (v == "mini") {
        ipodClassic(p, s, QRectF(38, 10, 52, 108), true);
    } else {
        ipodClassic(p, s, QRectF(32, 6, 64, 114), false);
    }
}

void drawHeadset(QPainter& p, const DeviceSpec& s) {
    // The knitted band behind, the aluminium frame and the curved glass front.
    const QRectF band(2, 52, 124, 30);
    const QColor knit(0x6b, 0x6d, 0x72);
    fill(p, band, 14, vertical(band, lighter(knit, 0.15), darker(knit, 0.2)), knit);
    parts::grooves(p, QRectF(6, 58, 14, 18), 4, knit);
    parts::grooves(p, QRectF(108, 58, 14, 18), 4, knit);
    QPainterPath visor;
    visor.moveTo(24, 38);
    visor.cubicTo(44, 30, 84, 30, 104, 38);
    visor.cubicTo(120, 44, 122, 72, 110, 86);
    visor.cubicTo(100, 96, 86, 92, 76, 86);
    visor.cubicTo(70, 82, 58, 82, 52, 86);
    visor.cubicTo(42, 92, 28, 96, 18, 86);
    visor.cubicTo(6, 72, 8, 44, 24, 38);
    QPainterPath frameShape = visor;
    fill(p, frameShape, bodyAcross(frameShape.boundingRect(), s.body), s.body);
    QTransform inset;
    inset.translate(64, 62);
    inset.scale(0.94, 0.9);
    inset.translate(-64, -62);
    const QPainterPath glass = inset.map(visor);
    QLinearGradient black(glass.boundingRect().topLeft(), glass.boundingRect().bottomRight());
    black.setColorAt(0, QColor(0x3a, 0x3e, 0x4a));
    black.setColorAt(0.4, QColor(0x0a, 0x0b, 0x10));
    black.setColorAt(1, QColor(0x1c, 0x1e, 0x26));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawPath(glass);
    p.setClipPath(glass);
    const auto [from, to] = wallpaperColours(s.seed);
    QLinearGradient reflection(QPointF(20, 40), QPointF(110, 80));
    reflection.setColorAt(0, withAlpha(from, 110));
    reflection.setColorAt(0.5, withAlpha(to, 60));
    reflection.setColorAt(1, withAlpha(to, 0));
    p.setBrush(reflection);
    p.drawEllipse(QRectF(10, 20, 80, 40));
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(QRectF(26, 38, 36, 8));
    p.restore();
}

}  // namespace artwork

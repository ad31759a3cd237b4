#include <QLinearGradient>
#include <QRadialGradient>

#include "DeviceArt.h"
#include "DeviceParts.h"
#include "Paint.h"

namespace artwork {
namespace {

using namespace paint;

const QColor kGreenLight(0x5c, 0xd6, 0x6a);

void cone(QPainter& p, const QPointF& centre, qreal radius, const QColor& surround) {
    p.save();
    p.setPen(QPen(darker(surround, 0.35), 0.8));
    QRadialGradient g(centre, radius);
    g.setColorAt(0, QColor(0x55, 0x58, 0x60));
    g.setColorAt(0.55, QColor(0x22, 0x23, 0x27));
    g.setColorAt(0.92, QColor(0x3a, 0x3c, 0x42));
    g.setColorAt(1, QColor(0x15, 0x16, 0x19));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(0x4a, 0x4c, 0x52));
    p.drawEllipse(centre, radius * 0.28, radius * 0.28);
    p.restore();
}

void earbud(QPainter& p, const QPointF& head, qreal angle, const QColor& colour) {
    p.save();
    p.translate(head);
    p.rotate(angle);
    fill(p, QRectF(-3.5, 4, 7, 28), 3.5, bodyAcross(QRectF(-3.5, 4, 7, 28), colour), colour);
    QPainterPath bud;
    bud.addEllipse(QPointF(0, 0), 9, 8);
    fill(p, bud, body(bud.boundingRect(), colour), colour);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x35, 0x3a));
    p.drawEllipse(QPointF(-3, -1), 2.4, 2);
    p.restore();
}

// A smart speaker's top: a ring in the body colour around a glow of the wallpaper colours.
void glowingTop(QPainter& p, const DeviceSpec& s, const QPointF& centre, qreal radius,
                const QRectF& ring, const QRectF& light) {
    const auto [from, to] = wallpaperColours(s.seed);
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, lighter(to, 0.3));
    glow.setColorAt(0.6, from);
    glow.setColorAt(1, withAlpha(from, 0));
    p.save();
    p.setPen(QPen(darker(s.body, 0.2), 0.8));
    p.setBrush(lighter(s.body, 0.15));
    p.drawEllipse(ring);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(light);
    p.restore();
}

void speakerVariant(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    if (v == "homepod") {
        const QRectF shell(28, 14, 72, 104);
        fill(p, shell, 30, bodyAcross(shell, s.body), s.body);
        perforation(p, shell.adjusted(8, 16, -8, -10), 2.6, 0.55, darker(s.body, 0.2));
        glowingTop(p, s, QPointF(64, 20), 20, QRectF(34, 12, 60, 16), QRectF(48, 15, 32, 10));
        return;
    }
    if (v == "homepod-mini") {
        const QRectF ball(22, 26, 84, 84);
        QRadialGradient light(QPointF(50, 50), 80);
        light.setColorAt(0, lighter(s.body, 0.4));
        light.setColorAt(0.6, s.body);
        light.setColorAt(1, darker(s.body, 0.2));
        QPainterPath shape;
        shape.addEllipse(ball);
        fill(p, shape, light, s.body);
        p.save();
        p.setClipPath(shape);
        perforation(p, ball.adjusted(4, 20, -4, -4), 2.6, 0.55, darker(s.body, 0.2));
        p.restore();
        glowingTop(p, s, QPointF(64, 30), 16, QRectF(40, 24, 48, 12), QRectF(50, 26, 28, 8));
        return;
    }
    if (v == "earbuds") {
        const QRectF caseRect(30, 56, 68, 58);
        fill(p, caseRect, 20, body(caseRect, s.body), s.body);
        p.save();
        p.setPen(QPen(darker(s.body, 0.2), 0.8));
        p.drawLine(QPointF(31, 74), QPointF(97, 74));
        p.restore();
        parts::led(p, QPointF(64, 88), 1.3, kGreenLight);
        earbud(p, QPointF(40, 24), -18, s.body);
        earbud(p, QPointF(88, 24), 18, s.body);
        return;
    }
    if (v == "headphones") {
        p.save();
        p.setPen(QPen(darker(s.body, 0.3), 9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(22, 8, 84, 90), 20 * 16, 140 * 16);
        p.setPen(QPen(lighter(s.body, 0.1), 6.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(22, 8, 84, 90), 20 * 16, 140 * 16);
        p.restore();
        for (const qreal x : {12.0, 86.0}) {
            const QRectF cup(x, 52, 30, 60);
            fill(p, cup, 14, bodyAcross(cup, s.body), s.body);
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(s.accent.isValid() ? s.accent : darker(s.body, 0.35));
            p.drawRoundedRect(cup.adjusted(x < 64 ? 20 : 0, 6, x < 64 ? 0 : -20, -6), 5, 5);
            p.restore();
        }
        return;
    }
    if (v == "microphone") {
        fill(p, QRectF(40, 112, 48, 8), 4, body(QRectF(40, 112, 48, 8), darker(s.body, 0.4)),
             s.body);
        fill(p, QRectF(61, 76, 6, 38), 2, bodyAcross(QRectF(61, 76, 6, 38), darker(s.body, 0.3)),
             s.body);
        const QRectF capsule(42, 8, 44, 74);
        fill(p, capsule, 22, bodyAcross(capsule, s.body), s.body);
        perforation(p, QRectF(46, 12, 36, 40), 3, 0.8, darker(s.body, 0.4));
        p.save();
        p.setPen(QPen(darker(s.body, 0.25), 1));
        p.drawLine(QPointF(43, 56), QPointF(85, 56));
        p.restore();
        return;
    }
    const QRectF cabinet(32, 8, 64, 112);
    fill(p, cabinet, 10, body(cabinet, s.body), s.body);
    rim(p, roundedRect(cabinet, 10), s.body);
    cone(p, QPointF(64, 36), 12, s.body);
    cone(p, QPointF(64, 82), 24, s.body);
}

void keyboard(QPainter& p, const DeviceSpec& s) {
    const QRectF slab(6, 40, 116, 52);
    fill(p, QRectF(6, 86, 116, 8), 4, QBrush(darker(s.body, 0.25)), s.body);
    fill(p, slab, 6, body(slab, s.body), s.body);
    rim(p, roundedRect(slab, 6), s.body);
    QPolygonF area;
    area << QPointF(12, 46) << QPointF(116, 46) << QPointF(116, 86) << QPointF(12, 86);
    const bool dark = luminance(s.body) < 0.4;
    parts::keys(p, area, 5, 15, dark ? QColor(0x2a, 0x2b, 0x2f) : QColor(0xfb, 0xfb, 0xfb),
                darker(s.body, 0.12));
}

void mouse(QPainter& p, const DeviceSpec& s) {
    if (s.year > 0 && s.year < 1998) {
        QPainterPath shape = roundedRect(QRectF(38, 14, 52, 96), 10);
        fill(p, shape, body(shape.boundingRect(), s.body), s.body);
        const QRectF button(42, 18, 44, 30);
        fill(p, button, 6, vertical(button, lighter(s.body, 0.15), darker(s.body, 0.08)), s.body);
        p.save();
        p.setPen(QPen(darker(s.body, 0.5), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(64, 6), QPointF(64, 14));
        p.restore();
        return;
    }
    QPainterPath shell;
    shell.moveTo(64, 8);
    shell.cubicTo(92, 8, 96, 40, 94, 70);
    shell.cubicTo(92, 104, 80, 120, 64, 120);
    shell.cubicTo(48, 120, 36, 104, 34, 70);
    shell.cubicTo(32, 40, 36, 8, 64, 8);
    QRadialGradient light(QPointF(54, 40), 70);
    light.setColorAt(0, lighter(s.body, 0.6));
    light.setColorAt(0.55, s.body);
    light.setColorAt(1, darker(s.body, 0.18));
    fill(p, shell, light, s.body);
    p.save();
    p.setPen(QPen(withAlpha(darker(s.body, 0.2), 110), 0.8));
    p.drawLine(QPointF(64, 10), QPointF(64, 46));
    p.restore();
}

void pencil(QPainter& p, const DeviceSpec& s) {
    p.save();
    p.translate(64, 64);
    p.rotate(-45);
    const QRectF barrel(-50, -7, 88, 14);
    fill(p, barrel, 7, vertical(barrel, lighter(s.body, 0.3), darker(s.body, 0.15)), s.body);
    QPainterPath tip;
    tip.moveTo(38, -6.4);
    tip.lineTo(54, -1.2);
    tip.quadTo(56, 0, 54, 1.2);
    tip.lineTo(38, 6.4);
    tip.closeSubpath();
    fill(p, tip, vertical(tip.boundingRect(), QColor(0xf4, 0xf4, 0xf2), QColor(0xc8, 0xc8, 0xc4)),
         QColor(0xe0, 0xe0, 0xdc));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x57, 0x5c));
    p.drawEllipse(QPointF(54.5, 0), 1.6, 1.3);
    p.setBrush(withAlpha(darker(s.body, 0.2), 120));
    p.drawRect(QRectF(-30, 4, 40, 2.2));
    p.restore();
}

void airtag(QPainter& p, const DeviceSpec& s) {
    const QPointF c(64, 62);
    p.save();
    QRadialGradient chrome(c + QPointF(-10, -10), 54);
    chrome.setColorAt(0, QColor(0xf4, 0xf5, 0xf7));
    chrome.setColorAt(0.7, QColor(0x9c, 0xa1, 0xa9));
    chrome.setColorAt(1, QColor(0x6a, 0x6f, 0x77));
    p.setPen(QPen(QColor(0x5a, 0x5e, 0x66), 0.8));
    p.setBrush(chrome);
    p.drawEllipse(c + QPointF(3, 5), 46, 46);
    QRadialGradient face(c + QPointF(-12, -14), 60);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, darker(s.body, 0.1));
    p.setPen(QPen(darker(s.body, 0.25), 0.8));
    p.setBrush(face);
    p.drawEllipse(c, 44, 44);
    p.restore();
}

void battery(QPainter& p, const DeviceSpec& s) {
    const QRectF pack(30, 14, 68, 100);
    fill(p, pack, 14, body(pack, s.body), s.body);
    rim(p, roundedRect(pack, 14), s.body);
    for (int i = 0; i < 4; ++i) {
        parts::led(p, QPointF(52 + i * 8, 96), 1.2,
                   i < 3 ? kGreenLight : withAlpha(QColor(0x9a, 0x9e, 0xa6), 255));
    }
}

void protectiveCase(QPainter& p, const DeviceSpec& s) {
    const QRectF shell(34, 6, 60, 116);
    QPainterPath shape = roundedRect(shell, 14);
    QPainterPath camera = roundedRect(QRectF(40, 12, 24, 24), 7);
    fill(p, shape.subtracted(camera), bodyAcross(shell, s.body), s.body);
    p.save();
    p.setPen(QPen(darker(s.body, 0.3), 0.8));
    p.setBrush(QColor(0x1b, 0x1c, 0x20));
    p.drawRoundedRect(QRectF(40, 12, 24, 24), 7, 7);
    p.restore();
    lens(p, QPointF(47, 19), 4, QColor(0x50, 0x52, 0x58));
    lens(p, QPointF(57, 29), 4, QColor(0x50, 0x52, 0x58));
    p.save();
    p.setPen(QPen(withAlpha(lighter(s.body, 0.4), 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(64, 70), 12, 12);
    p.restore();
}

// A folding cover on a tablet: the tablet's edge shows beside its hinge.
void tabletCover(QPainter& p, const DeviceSpec& s) {
    const QRectF tablet(24, 8, 84, 112);
    fill(p, tablet, 9, bodyAcross(tablet, QColor(0xc9, 0xcc, 0xd1)), QColor(0xc9, 0xcc, 0xd1));
    const QRectF cover(20, 8, 86, 112);
    fill(p, cover, 8, body(cover, s.body), s.body);
    p.save();
    p.setPen(QPen(darker(s.body, 0.25), 1));
    for (int i = 1; i < 4; ++i) {
        const qreal x = cover.left() + 6 + i * (cover.width() - 6) / 4;
        p.drawLine(QPointF(x, cover.top() + 1), QPointF(x, cover.bottom() - 1));
    }
    p.restore();
    fill(p, QRectF(18, 8, 7, 112), 3, bodyAcross(QRectF(18, 8, 7, 112), QColor(0xc9, 0xcc, 0xd1)),
         QColor(0xc9, 0xcc, 0xd1));
}

void dock(QPainter& p, const DeviceSpec& s) {
    const QRectF base(14, 74, 100, 34);
    fill(p, QRectF(14, 96, 100, 14), 7, QBrush(darker(s.body, 0.2)), s.body);
    fill(p, roundedRect(base, 22, 14), body(base, s.body), s.body);
    // A phone stands in the dock.
    const QRectF phone(46, 10, 36, 78);
    fill(p, phone, 8, bodyAcross(phone, QColor(0x2a, 0x2b, 0x30)), QColor(0x2a, 0x2b, 0x30));
    screen(p, phone.adjusted(2.5, 2.5, -2.5, -2.5), 6, s.seed);
    fill(p, QRectF(40, 80, 48, 10), 5, body(QRectF(40, 80, 48, 10), s.body), s.body);
}

void duoDock(QPainter& p, const DeviceSpec& s) {
    const QRectF front(8, 50, 112, 56);
    const QPainterPath top = [&] {
        QPainterPath path;
        path.moveTo(20, 34);
        path.lineTo(108, 34);
        path.lineTo(120, 56);
        path.lineTo(8, 56);
        path.closeSubpath();
        return path;
    }();
    fill(p, top, vertical(top.boundingRect(), lighter(s.body, 0.3), s.body), s.body);
    fill(p, front, 6, body(front, s.body), s.body);
    // The notebook half inside the dock's mouth.
    const QRectF notebook(28, 64, 72, 12);
    fill(p, notebook, 3, body(notebook, QColor(0x4b, 0x4c, 0x50)), QColor(0x4b, 0x4c, 0x50));
    parts::slot(p, QRectF(24, 78, 80, 3.4), s.body);
    parts::grooves(p, QRectF(18, 88, 34, 12), 4, s.body);
    parts::led(p, QPointF(108, 96), 1.2, kGreenLight);
}

void graphicsTablet(QPainter& p, const DeviceSpec& s) {
    const QRectF slab(8, 30, 112, 78);
    fill(p, slab, 8, body(slab, s.body), s.body);
    rim(p, roundedRect(slab, 8), s.body);
    const QRectF area(22, 40, 84, 58);
    p.save();
    p.setPen(QPen(darker(s.body, 0.25), 0.8));
    p.setBrush(lighter(s.body, 0.2));
    p.drawRoundedRect(area, 3, 3);
    p.setPen(QPen(withAlpha(darker(s.body, 0.35), 160), 0.6, Qt::DotLine));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(area.left() + area.width() * i / 4, area.top() + 2),
                   QPointF(area.left() + area.width() * i / 4, area.bottom() - 2));
    }
    p.restore();
    p.save();
    p.translate(92, 30);
    p.rotate(35);
    fill(p, QRectF(-4, -6, 8, 62), 4, bodyAcross(QRectF(-4, -6, 8, 62), QColor(0x3a, 0x3b, 0x40)),
         QColor(0x3a, 0x3b, 0x40));
    p.restore();
}

void trackpad(QPainter& p, const DeviceSpec& s) {
    const QRectF slab(14, 26, 100, 80);
    fill(p, QRectF(14, 100, 100, 8), 4, QBrush(darker(s.body, 0.25)), s.body);
    QLinearGradient glass(slab.topLeft(), slab.bottomRight());
    glass.setColorAt(0, lighter(s.body, 0.45));
    glass.setColorAt(1, darker(s.body, 0.05));
    fill(p, roundedRect(slab, 10), glass, s.body);
}

void remote(QPainter& p, const DeviceSpec& s) {
    const QRectF shell(48, 6, 32, 116);
    fill(p, shell, 11, bodyAcross(shell, s.body), s.body);
    const bool dark = luminance(s.body) < 0.4;
    const QColor pad = dark ? QColor(0x12, 0x13, 0x16) : lighter(s.body, 0.3);
    p.save();
    p.setPen(QPen(darker(s.body, 0.25), 0.7));
    p.setBrush(pad);
    p.drawRoundedRect(QRectF(51, 10, 26, 34), 9, 9);
    p.restore();
    for (int i = 0; i < 3; ++i) {
        parts::button(p, QPointF(58, 56 + i * 12), 4, s.body);
        parts::button(p, QPointF(70, 56 + i * 12), 4, s.body);
    }
}

void joystick(QPainter& p, const DeviceSpec& s) {
    const QRectF base(18, 74, 92, 40);
    fill(p, roundedRect(base, 20, 14), body(base, s.body), s.body);
    fill(p, QRectF(60, 26, 8, 56), 4, bodyAcross(QRectF(60, 26, 8, 56), QColor(0x33, 0x34, 0x3a)),
         QColor(0x33, 0x34, 0x3a));
    p.save();
    QRadialGradient ball(QPointF(60, 18), 16);
    ball.setColorAt(0, QColor(0xff, 0x8a, 0x7a));
    ball.setColorAt(1, QColor(0xc4, 0x2b, 0x22));
    p.setPen(QPen(QColor(0x8a, 0x1e, 0x18), 0.8));
    p.setBrush(ball);
    p.drawEllipse(QPointF(64, 22), 12, 12);
    p.restore();
    parts::button(p, QPointF(90, 90), 5, QColor(0xc4, 0x2b, 0x22));
}

}  // namespace

void drawSpeaker(QPainter& p, const DeviceSpec& s) {
    speakerVariant(p, s);
}

void drawKeyboardMouse(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    if (v == "mouse") {
        mouse(p, s);
    } else if (v == "pencil") {
        pencil(p, s);
    } else if (v == "airtag") {
        airtag(p, s);
    } else if (v == "battery") {
        battery(p, s);
    } else if (v == "case") {
        protectiveCase(p, s);
    } else if (v == "cover") {
        tabletCover(p, s);
    } else if (v == "dock") {
        dock(p, s);
    } else if (v == "duodock") {
        duoDock(p, s);
    } else if (v == "graphicstablet") {
        graphicsTablet(p, s);
    } else if (v == "trackpad") {
        trackpad(p, s);
    } else if (v == "remote") {
        remote(p, s);
    } else if (v == "joystick") {
        joystick(p, s);
    } else {
        keyboard(p, s);
    }
}

}  // namespace artwork

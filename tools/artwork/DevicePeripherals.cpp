#include <QLinearGradient>
#include <QRadialGradient>

#include "DeviceArt.h"
#include "DeviceParts.h"
#include "Paint.h"

namespace artwork {
namespace {

using namespace paint;

const QColor kGreenLight(0x5c, 0xd6, 0x6a);
const QColor kAmberLight(0xf5, 0xb0, 0x3c);

QPainterPath quad(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.lineTo(d);
    path.closeSubpath();
    return path;
}

// A box seen from the front and a little above: its lit top and its front face.
void box(QPainter& p, const QRectF& front, qreal depth, qreal radius, const QColor& colour) {
    const QPainterPath top =
        quad(front.topLeft() + QPointF(depth * 0.6, -depth),
             front.topRight() + QPointF(-depth * 0.6, -depth),
             front.topRight() + QPointF(0, radius), front.topLeft() + QPointF(0, radius));
    fill(p, top, vertical(top.boundingRect(), lighter(colour, 0.35), lighter(colour, 0.1)), colour);
    fill(p, front, radius, body(front, colour), colour);
    rim(p, roundedRect(front, radius), colour);
}

void paperSheet(QPainter& p, const QPainterPath& sheet) {
    fill(p, sheet, QBrush(QColor(0xfd, 0xfd, 0xfb)), QColor(0xe0, 0xe0, 0xdc));
    const QRectF r = sheet.boundingRect();
    p.save();
    p.setClipPath(sheet);
    p.setPen(QPen(QColor(0x9a, 0xa0, 0xa8), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + 7 + i * 5;
        p.drawLine(QPointF(r.left() + 9, y), QPointF(r.right() - 9 - (i % 2) * 12, y));
    }
    p.restore();
}

}  // namespace

void drawDisplay(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "crt") {
        fill(p, QRectF(34, 100, 60, 14), 5, body(QRectF(34, 100, 60, 14), s.body), s.body);
        const QRectF shell(12, 8, 104, 94);
        fill(p, shell, 8, body(shell, s.body), s.body);
        rim(p, roundedRect(shell, 8), s.body);
        const QRectF well(22, 16, 84, 66);
        fill(p, well, 6, vertical(well, darker(s.body, 0.22), darker(s.body, 0.05)), s.body);
        tubeScreen(p, well.adjusted(4, 4, -4, -4), 5, s.seed);
        parts::button(p, QPointF(100, 91), 2.6, s.body);
        parts::led(p, QPointF(92, 91), 1.1, kGreenLight);
        return;
    }
    const bool xdr = s.variant == "xdr";
    const QRectF frame = xdr ? QRectF(6, 12, 116, 72) : QRectF(8, 10, 112, 74);
    QPainterPath stand = quad(QPointF(54, 80), QPointF(74, 80), QPointF(80, 110), QPointF(48, 110));
    const QColor standColour = xdr ? QColor(0xc9, 0xcc, 0xd1) : s.body;
    fill(p, stand, bodyAcross(stand.boundingRect(), standColour), standColour);
    fill(p, QRectF(36, 108, 56, 6), 3, body(QRectF(36, 108, 56, 6), standColour), standColour);
    fill(p, frame, xdr ? 3 : 5, body(frame, s.body), s.body);
    const QRectF bezel = frame.adjusted(2.5, 2.5, -2.5, -2.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x16, 0x19));
    p.drawRoundedRect(bezel, 3, 3);
    p.restore();
    screen(p, bezel.adjusted(3, 3, -3, -3), 1, s.seed);
}

void drawPrinter(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "dotmatrix") {
        // Fan-fold paper rising out of the back, its edge holes in a row.
        QPainterPath sheet = roundedRect(QRectF(22, 14, 84, 46), 1);
        paperSheet(p, sheet);
        perforation(p, QRectF(23, 14, 4, 46), 4, 0.8, QColor(0xb8, 0xbc, 0xc4));
        perforation(p, QRectF(101, 14, 4, 46), 4, 0.8, QColor(0xb8, 0xbc, 0xc4));
        box(p, QRectF(8, 54, 112, 42), 14, 6, s.body);
        parts::slot(p, QRectF(20, 62, 88, 3), s.body);
        parts::grooves(p, QRectF(18, 74, 50, 14), 4, s.body);
        parts::led(p, QPointF(102, 82), 1.2, kGreenLight);
        parts::button(p, QPointF(94, 82), 2.4, s.body);
        return;
    }
    if (s.variant == "inkjet") {
        QPainterPath sheet =
            quad(QPointF(38, 10), QPointF(90, 10), QPointF(96, 58), QPointF(32, 58));
        paperSheet(p, sheet);
        box(p, QRectF(14, 58, 100, 36), 10, 6, s.body);
        parts::slot(p, QRectF(30, 80, 68, 3), s.body);
        parts::button(p, QPointF(102, 70), 2.6, s.body);
        parts::led(p, QPointF(94, 70), 1.1, kGreenLight);
        return;
    }
    QPainterPath sheet = roundedRect(QRectF(30, 8, 68, 44), 2);
    paperSheet(p, sheet);
    box(p, QRectF(12, 44, 104, 60), 12, 6, s.body);
    // Paper drawer and control panel.
    fill(p, QRectF(20, 86, 88, 12), 2, body(QRectF(20, 86, 88, 12), darker(s.body, 0.06)), s.body);
    parts::slot(p, QRectF(50, 90, 28, 2.6), s.body);
    parts::grooves(p, QRectF(22, 56, 40, 20), 5, s.body);
    parts::led(p, QPointF(98, 58), 1.2, kGreenLight);
    parts::led(p, QPointF(104, 58), 1.2, kAmberLight);
}

void drawScanner(QPainter& p, const DeviceSpec& s) {
    const QPainterPath lid =
        quad(QPointF(20, 34), QPointF(108, 34), QPointF(122, 70), QPointF(6, 70));
    fill(p, lid, vertical(lid.boundingRect(), lighter(s.body, 0.35), lighter(s.body, 0.05)),
         s.body);
    const QPainterPath inset =
        quad(QPointF(26, 40), QPointF(102, 40), QPointF(112, 64), QPointF(16, 64));
    p.save();
    p.setPen(QPen(withAlpha(darker(s.body, 0.25), 140), 0.7));
    p.setBrush(lighter(s.body, 0.15));
    p.drawPath(inset);
    p.restore();
    const QRectF front(6, 70, 116, 24);
    fill(p, front, 4, body(front, s.body), s.body);
    // The scanning light shows through the seam.
    QLinearGradient light(QPointF(6, 0), QPointF(122, 0));
    light.setColorAt(0, QColor(0xa8, 0xff, 0xd8, 0));
    light.setColorAt(0.5, QColor(0xd8, 0xff, 0xec, 230));
    light.setColorAt(1, QColor(0xa8, 0xff, 0xd8, 0));
    p.fillRect(QRectF(12, 70, 104, 2), light);
    parts::led(p, QPointF(110, 84), 1.2, kGreenLight);
    parts::button(p, QPointF(100, 84), 2.6, s.body);
}

void drawCamera(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "isight") {
        const QRectF can(44, 8, 40, 96);
        fill(p, can, 20, bodyAcross(can, s.body), s.body);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x12, 0x13, 0x16));
        p.drawRoundedRect(QRectF(48, 14, 32, 44), 16, 16);
        p.restore();
        lens(p, QPointF(64, 32), 11, QColor(0x50, 0x52, 0x58));
        parts::led(p, QPointF(64, 52), 1, kGreenLight);
        fill(p, QRectF(52, 104, 24, 10), 3, body(QRectF(52, 104, 24, 10), s.body), s.body);
        return;
    }
    fill(p, QRectF(20, 24, 26, 14), 4, body(QRectF(20, 24, 26, 14), s.body), s.body);
    fill(p, QRectF(88, 26, 16, 10), 3, body(QRectF(88, 26, 16, 10), lighter(s.body, 0.3)), s.body);
    const QRectF shell(10, 32, 108, 70);
    fill(p, shell, 12, body(shell, s.body), s.body);
    rim(p, roundedRect(shell, 12), s.body);
    fill(p, QRectF(18, 40, 20, 10), 2, QBrush(QColor(0xee, 0xee, 0xe6)), s.body);
    lens(p, QPointF(68, 68), 27, lighter(s.body, 0.25));
    parts::led(p, QPointF(104, 42), 1.2, QColor(0xff, 0x5a, 0x4a));
}

void drawBaseStation(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    if (v == "express") {
        const QRectF shell(34, 22, 60, 84);
        fill(p, shell, 14, body(shell, s.body), s.body);
        rim(p, roundedRect(shell, 14), s.body);
        parts::led(p, QPointF(64, 94), 1.3, kGreenLight);
        return;
    }
    if (v == "tower") {
        const QRectF shell(36, 6, 56, 112);
        fill(p, shell, 12, bodyAcross(shell, s.body), s.body);
        rim(p, roundedRect(shell, 12), s.body);
        parts::led(p, QPointF(64, 104), 1.3, kGreenLight);
        return;
    }
    if (v == "square") {
        const QRectF front(10, 70, 108, 18);
        fill(p, front, 8, body(front, darker(s.body, 0.06)), s.body);
        const QRectF top(10, 38, 108, 42);
        QPainterPath topShape = roundedRect(top, 20, 14);
        QLinearGradient sheen(top.topLeft(), top.bottomRight());
        sheen.setColorAt(0, lighter(s.body, 0.4));
        sheen.setColorAt(1, s.body);
        fill(p, topShape, sheen, s.body);
        parts::led(p, QPointF(24, 80), 1.2, kGreenLight);
        return;
    }
    // The domed base station.
    const QRectF flange(8, 76, 112, 26);
    fill(p, flange, 13, body(flange, darker(s.body, 0.15)), s.body);
    QPainterPath dome;
    dome.moveTo(14, 86);
    dome.cubicTo(16, 30, 112, 30, 114, 86);
    dome.cubicTo(100, 94, 28, 94, 14, 86);
    QRadialGradient light(QPointF(48, 46), 80);
    light.setColorAt(0, lighter(s.body, 0.55));
    light.setColorAt(0.6, s.body);
    light.setColorAt(1, darker(s.body, 0.25));
    fill(p, dome, light, s.body);
    p.save();
    p.setPen(QPen(withAlpha(darker(s.body, 0.3), 160), 0.8));
    p.setBrush(lighter(s.body, 0.2));
    p.drawEllipse(QPointF(64, 48), 12, 5);
    p.restore();
    for (int i = 0; i < 3; ++i) {
        parts::led(p, QPointF(54 + i * 10, 84), 1.1, kGreenLight);
    }
}

void drawModem(QPainter& p, const DeviceSpec& s) {
    box(p, QRectF(10, 56, 108, 40), 18, 7, s.body);
    const QColor lights[] = {kGreenLight, kGreenLight, kAmberLight, kGreenLight, kAmberLight};
    for (int i = 0; i < 5; ++i) {
        parts::led(p, QPointF(24 + i * 10, 84), 1.3, lights[(i + s.seed) % 5]);
    }
    parts::grooves(p, QRectF(78, 68, 30, 18), 5, s.body);
}

void drawStorage(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    if (v == "rack") {
        const QRectF front(6, 34, 116, 60);
        box(p, front, 12, 3, s.body);
        for (int i = 0; i < 7; ++i) {
            const QRectF bay(10 + i * 16, 40, 14, 48);
            fill(p, bay, 2, body(bay, darker(s.body, 0.06)), s.body);
            perforation(p, QRectF(bay.left() + 2, bay.top() + 10, bay.width() - 4, 30), 3, 0.7,
                        darker(s.body, 0.45));
            parts::led(p, QPointF(bay.center().x(), bay.top() + 5), 1, kGreenLight);
        }
        return;
    }
    if (v == "floppy") {
        box(p, QRectF(10, 62, 108, 40), 16, 6, s.body);
        // A disk half inserted into the slot.
        const QRectF disk(38, 20, 52, 52);
        fill(p, disk, 2, body(disk, QColor(0x2f, 0x4a, 0x8c)), QColor(0x2f, 0x4a, 0x8c));
        fill(p, QRectF(50, 20, 28, 16), 1,
             bodyAcross(QRectF(50, 20, 28, 16), QColor(0xc4, 0xc8, 0xcc)),
             QColor(0xc4, 0xc8, 0xcc));
        fill(p, QRectF(44, 46, 40, 24), 1, QBrush(QColor(0xf4, 0xf2, 0xea)),
             QColor(0xf4, 0xf2, 0xea));
        parts::slot(p, QRectF(34, 70, 60, 3.4), s.body);
        parts::led(p, QPointF(104, 92), 1.2, kGreenLight);
        return;
    }
    if (v == "optical") {
        box(p, QRectF(14, 62, 100, 24), 24, 6, s.body);
        parts::slot(p, QRectF(34, 72, 60, 2.6), s.body);
        return;
    }
    box(p, QRectF(18, 44, 92, 62), 16, 8, s.body);
    parts::grooves(p, QRectF(30, 58, 68, 26), 6, s.body);
    parts::led(p, QPointF(98, 96), 1.3, kGreenLight);
}

void drawComponent(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    const QColor board = s.body.isValid() ? s.body : QColor(0x2f, 0x7d, 0x4f);
    const QColor gold(0xe3, 0xb5, 0x4a);
    const QColor chip(0x1d, 0x1e, 0x22);
    if (v == "chip") {
        const QRectF package(22, 22, 84, 84);
        fill(p, package, 6, body(package, board), board);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        for (int i = 0; i < 9; ++i) {
            const qreal t = 30 + i * 8;
            p.drawRect(QRectF(t, 16, 3, 6));
            p.drawRect(QRectF(t, 106, 3, 6));
            p.drawRect(QRectF(16, t, 6, 3));
            p.drawRect(QRectF(106, t, 6, 3));
        }
        p.restore();
        const QRectF lid(38, 38, 52, 52);
        fill(p, lid, 4, body(lid, QColor(0xc8, 0xcc, 0xd2)), QColor(0xc8, 0xcc, 0xd2));
        return;
    }
    if (v == "memory") {
        const QRectF stick(6, 40, 116, 40);
        fill(p, stick, 3, body(stick, board), board);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        for (qreal x = 10; x < 118; x += 3.4) {
            p.drawRect(QRectF(x, 74, 2, 6));
        }
        p.restore();
        for (int i = 0; i < 8; ++i) {
            const QRectF c(10 + i * 13.5, 46, 11, 20);
            fill(p, c, 1, body(c, chip), chip);
        }
        return;
    }
    if (v == "graphics") {
        const QRectF shroud(6, 30, 116, 60);
        fill(p, QRectF(10, 88, 64, 8), 1, QBrush(gold), gold);
        fill(p, shroud, 6, body(shroud, s.body), s.body);
        rim(p, roundedRect(shroud, 6), s.body);
        perforation(p, QRectF(10, 36, 40, 48), 3.4, 1, darker(s.body, 0.45));
        const QPointF fan(86, 60);
        p.save();
        p.setPen(QPen(darker(s.body, 0.3), 0.8));
        p.setBrush(QColor(0x2a, 0x2c, 0x31));
        p.drawEllipse(fan, 24, 24);
        p.setPen(QPen(QColor(0x55, 0x58, 0x60), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            p.save();
            p.translate(fan);
            p.rotate(i * 360.0 / 7);
            QPainterPath blade;
            blade.moveTo(5, 0);
            blade.quadTo(14, 4, 20, -2);
            p.drawPath(blade);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9a, 0x9e, 0xa6));
        p.drawEllipse(fan, 5, 5);
        p.restore();
        return;
    }
    // An expansion card with its bracket.
    fill(p, QRectF(6, 24, 8, 86), 1.5, bodyAcross(QRectF(6, 24, 8, 86), QColor(0xc8, 0xcc, 0xd2)),
         QColor(0xc8, 0xcc, 0xd2));
    const QRectF card(12, 30, 108, 64);
    fill(p, card, 3, body(card, board), board);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (qreal x = 40; x < 108; x += 3.4) {
        p.drawRect(QRectF(x, 94, 2, 8));
    }
    p.setPen(QPen(withAlpha(lighter(board, 0.4), 150), 0.8));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(22, 40 + i * 10), QPointF(50 + i * 6, 40 + i * 10));
    }
    p.restore();
    fill(p, QRectF(64, 40, 26, 26), 2, body(QRectF(64, 40, 26, 26), chip), chip);
    fill(p, QRectF(96, 42, 16, 10), 1, body(QRectF(96, 42, 16, 10), chip), chip);
    fill(p, QRectF(96, 58, 16, 10), 1, body(QRectF(96, 58, 16, 10), chip), chip);
}

void drawTvBox(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "wide") {
        const QRectF front(8, 70, 112, 16);
        fill(p, front, 6, body(front, QColor(0xd8, 0xda, 0xde)), QColor(0xd8, 0xda, 0xde));
        const QRectF top(8, 44, 112, 34);
        fill(p, roundedRect(top, 12, 10), vertical(top, lighter(s.body, 0.25), s.body), s.body);
        parts::led(p, QPointF(100, 80), 1.2, QColor(0xf4, 0xf4, 0xff));
        return;
    }
    const QRectF front(14, 74, 100, 20);
    fill(p, front, 10, body(front, darker(s.body, 0.1)), s.body);
    const QRectF top(14, 34, 100, 52);
    QLinearGradient gloss(top.topLeft(), top.bottomRight());
    gloss.setColorAt(0, lighter(s.body, 0.35));
    gloss.setColorAt(0.5, s.body);
    gloss.setColorAt(1, darker(s.body, 0.3));
    fill(p, roundedRect(top, 22, 16), gloss, s.body);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(top.adjusted(22, 12, -22, -12), 8, 6);
    p.restore();
    parts::led(p, QPointF(100, 86), 1.1, QColor(0xf4, 0xf4, 0xff));
}

void drawHomeHub(QPainter& p, const DeviceSpec& s) {
    // The tabletop model stands on a speaker base; the wall model is the display alone.
    const bool wall = s.variant == "wall";
    if (!wall) {
        const QRectF base(40, 92, 48, 26);
        fill(p, base, 10, bodyAcross(base, QColor(0xd9, 0xdb, 0xdf)), QColor(0xd9, 0xdb, 0xdf));
        perforation(p, base.adjusted(6, 6, -6, -4), 3, 0.8, QColor(0x9c, 0xa0, 0xa8));
    }
    const QRectF frame = wall ? QRectF(16, 16, 96, 96) : QRectF(18, 8, 92, 86);
    fill(p, frame, 14, body(frame, s.body), s.body);
    const QRectF glass = frame.adjusted(5, 5, -5, -5);
    screen(p, glass, 10, s.seed);
    // Three tiles of a home screen.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawRoundedRect(QRectF(glass.left() + 8, glass.top() + 10, 32, 24), 5, 5);
    p.drawRoundedRect(QRectF(glass.left() + 44, glass.top() + 10, 30, 24), 5, 5);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawRoundedRect(QRectF(glass.left() + 8, glass.top() + 40, 66, 20), 5, 5);
    p.setBrush(QColor(0xff, 0xb3, 0x40));
    p.drawEllipse(QPointF(glass.left() + 16, glass.top() + 18), 3, 3);
    p.setBrush(QColor(0x3b, 0xa9, 0xff));
    p.drawEllipse(QPointF(glass.left() + 52, glass.top() + 18), 3, 3);
    p.restore();
}

}  // namespace artwork

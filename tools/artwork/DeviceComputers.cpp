#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

#include "DeviceArt.h"
#include "DeviceParts.h"
#include "Paint.h"

namespace artwork {
namespace {

using namespace paint;

const QColor kBezel(0x18, 0x19, 0x1c);

QPainterPath trapezoid(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.lineTo(d);
    path.closeSubpath();
    return path;
}

// A tube monitor standing on a computer case or alone.
void tubeMonitor(QPainter& p, const QRectF& box, const QColor& shell, quint32 seed, bool phosphor) {
    fill(p, box, 6, body(box, shell), shell);
    rim(p, roundedRect(box, 6), shell);
    const QRectF well = box.adjusted(box.width() * 0.1, box.height() * 0.1, -box.width() * 0.1,
                                     -box.height() * 0.2);
    fill(p, well, 5, vertical(well, darker(shell, 0.22), darker(shell, 0.06)), shell);
    const QRectF glass = well.adjusted(3, 3, -3, -3);
    if (phosphor) {
        p.save();
        p.setPen(QPen(QColor(0, 0, 0, 160), 0.7));
        p.setBrush(QColor(0x0b, 0x12, 0x0c));
        p.drawRoundedRect(glass, 4, 4);
        p.setPen(QPen(QColor(0x5c, 0xf0, 0x7a), 1.6, Qt::SolidLine, Qt::RoundCap));
        const qreal lines[] = {0.7, 0.45, 0.85, 0.3, 0.6};
        for (int i = 0; i < 5; ++i) {
            const qreal y = glass.top() + 5 + i * (glass.height() - 8) / 5;
            p.drawLine(QPointF(glass.left() + 4, y),
                       QPointF(glass.left() + 4 + (glass.width() - 8) * lines[i], y));
        }
        p.restore();
    } else {
        tubeScreen(p, glass, 4, seed);
    }
    parts::led(p, QPointF(box.right() - box.width() * 0.12, box.bottom() - box.height() * 0.1), 1.2,
               QColor(0x5c, 0xd6, 0x6a));
}

void retroComputer(QPainter& p, const DeviceSpec& s, const QColor& monitor) {
    const QRectF base(8, 68, 112, 44);
    QPainterPath wedge;
    wedge.moveTo(16, 68);
    wedge.lineTo(112, 68);
    wedge.quadTo(120, 68, 120, 76);
    wedge.lineTo(120, 106);
    wedge.quadTo(120, 112, 114, 112);
    wedge.lineTo(14, 112);
    wedge.quadTo(8, 112, 8, 106);
    wedge.lineTo(8, 76);
    wedge.quadTo(8, 68, 16, 68);
    fill(p, wedge, body(base, s.body), s.body);
    rim(p, wedge, s.body);
    QPolygonF deck;
    deck << QPointF(22, 82) << QPointF(106, 82) << QPointF(110, 104) << QPointF(18, 104);
    parts::keys(p, deck, 5, 12, QColor(0x4a, 0x40, 0x36), darker(s.body, 0.3));
    tubeMonitor(p, QRectF(24, 8, 80, 58), monitor, s.seed, true);
}

// A wide box with the screen on the left, two disk drives on the right and a keyboard.
void wideComputer(QPainter& p, const DeviceSpec& s) {
    const QRectF box(6, 10, 116, 80);
    fill(p, box, 6, body(box, s.body), s.body);
    rim(p, roundedRect(box, 6), s.body);
    const QRectF well(14, 18, 58, 52);
    fill(p, well, 5, vertical(well, darker(s.body, 0.22), darker(s.body, 0.06)), s.body);
    tubeScreen(p, well.adjusted(4, 4, -4, -4), 4, s.seed);
    for (int i = 0; i < 2; ++i) {
        const QRectF drive(80, 22 + i * 24, 34, 18);
        fill(p, drive, 3, vertical(drive, darker(s.body, 0.12), darker(s.body, 0.02)), s.body);
        parts::slot(p, QRectF(drive.left() + 6, drive.center().y() - 1.2, 22, 2.6), s.body);
    }
    parts::grooves(p, QRectF(16, 76, 52, 10), 3, s.body);
    QPolygonF keyboard;
    keyboard << QPointF(14, 96) << QPointF(114, 96) << QPointF(120, 118) << QPointF(8, 118);
    QPainterPath keyboardShape;
    keyboardShape.addPolygon(keyboard);
    keyboardShape.closeSubpath();
    fill(p, keyboardShape, body(keyboardShape.boundingRect(), s.body), s.body);
    QPolygonF keyArea;
    keyArea << QPointF(20, 99) << QPointF(108, 99) << QPointF(112, 115) << QPointF(16, 115);
    parts::keys(p, keyArea, 4, 14, QColor(0x5a, 0x52, 0x48), darker(s.body, 0.3));
}

void pizzaBox(QPainter& p, const DeviceSpec& s) {
    const QRectF base(6, 80, 116, 30);
    fill(p, base, 5, body(base, s.body), s.body);
    rim(p, roundedRect(base, 5), s.body);
    parts::slot(p, QRectF(70, 91, 34, 3), s.body);
    parts::grooves(p, QRectF(14, 88, 32, 14), 4, s.body);
    parts::led(p, QPointF(110, 102), 1.2, QColor(0x5c, 0xd6, 0x6a));
    tubeMonitor(p, QRectF(20, 6, 88, 72), s.body, s.seed, false);
}

// A square box seen from the front and a little above: its lid and its front band.
void macMini(QPainter& p, const DeviceSpec& s, const QRectF& box) {
    const qreal lidDepth = box.width() * 0.24;
    const QRectF front(box.left(), box.top() + lidDepth - 12, box.width(),
                       box.height() - lidDepth + 12);
    fill(p, front, 14, vertical(front, darker(s.body, 0.05), darker(s.body, 0.28)), s.body);
    const QRectF lid(box.left(), box.top(), box.width(), lidDepth + 8);
    const QPainterPath lidShape = roundedRect(lid, 16, 12);
    QLinearGradient sheen(lid.topLeft(), lid.bottomRight());
    sheen.setColorAt(0, lighter(s.body, 0.45));
    sheen.setColorAt(1, lighter(s.body, 0.05));
    fill(p, lidShape, sheen, s.body);
    p.save();
    p.setPen(QPen(withAlpha(darker(s.body, 0.15), 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lid.center(), 8, 3.2);
    p.restore();
    if (front.height() > 40) {
        const qreal y = front.bottom() - 16;
        parts::slot(p, QRectF(front.left() + 10, y, 8, 2.4), s.body);
        parts::slot(p, QRectF(front.left() + 22, y, 8, 2.4), s.body);
        parts::slot(p, QRectF(front.center().x() - 6, y, 14, 2.2), s.body);
    }
    parts::led(p, QPointF(front.right() - 10, front.bottom() - 8), 1.1, QColor(0xe8, 0xf4, 0xe8));
}

// A box seen from the front, its top and right side going back.
struct Block {
    QPainterPath front, top, side;
};

Block block(const QRectF& front, const QPointF& depth) {
    return {trapezoid(front.topLeft(), front.topRight(), front.bottomRight(), front.bottomLeft()),
            trapezoid(front.topLeft(), front.topRight(), front.topRight() + depth,
                      front.topLeft() + depth),
            trapezoid(front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                      front.bottomRight())};
}

// A silver computer hanging inside a clear cube.
void cube(QPainter& p) {
    const QColor silver(0xc9, 0xcc, 0xd1);
    const QPointF depth(16, -14);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawEllipse(QRectF(22, 102, 96, 12));
    p.restore();
    const Block inner = block(QRectF(30, 44, 54, 54), depth * 0.85);
    fill(p, inner.side, QBrush(darker(silver, 0.2)), silver);
    fill(p, inner.top, QBrush(lighter(silver, 0.35)), silver);
    fill(p, inner.front, body(inner.front.boundingRect(), silver), silver);
    // The drive slot and the vent on the top.
    p.save();
    p.setPen(QPen(darker(silver, 0.6), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(44, 39), QPointF(80, 39));
    p.setPen(QPen(darker(silver, 0.35), 1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(52 + i * 3, 34 - i * 2.4), QPointF(78 + i * 3, 34 - i * 2.4));
    }
    p.restore();
    const Block shell = block(QRectF(22, 36, 70, 70), depth);
    const QColor clear(235, 242, 250, 90);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(clear);
    p.drawPath(shell.side);
    p.drawPath(shell.top);
    p.setBrush(QColor(235, 242, 250, 60));
    p.drawPath(shell.front);
    p.setPen(QPen(QColor(110, 120, 135, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shell.front.united(shell.top).united(shell.side));
    QLinearGradient glare(QPointF(22, 36), QPointF(70, 100));
    glare.setColorAt(0, QColor(255, 255, 255, 120));
    glare.setColorAt(0.4, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    p.drawPath(shell.front);
    p.restore();
    parts::led(p, QPointF(57, 94), 1.2, QColor(0xf0, 0xf4, 0xff));
}

// The default picture of a device nobody named: a display with a "new" badge.
void newDevice(QPainter& p, const DeviceSpec& s) {
    const QRectF frame(10, 16, 108, 70);
    fill(p, frame, 6, body(frame, s.body), s.body);
    fill(p, frame.adjusted(3, 3, -3, -3), 4, QBrush(kBezel), kBezel);
    screen(p, frame.adjusted(6, 6, -6, -6), 2, s.seed);
    QPolygonF stand;
    stand << QPointF(54, 86) << QPointF(74, 86) << QPointF(78, 106) << QPointF(50, 106);
    QPainterPath standShape;
    standShape.addPolygon(stand);
    standShape.closeSubpath();
    fill(p, standShape, bodyAcross(stand.boundingRect(), s.body), s.body);
    fill(p, QRectF(36, 104, 56, 6), 3, body(QRectF(36, 104, 56, 6), s.body), s.body);
    const QPointF c(100, 86);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255), 2.5));
    QRadialGradient badge(c - QPointF(4, 4), 22);
    badge.setColorAt(0, QColor(0x4c, 0xd9, 0x64));
    badge.setColorAt(1, QColor(0x1f, 0xa2, 0x45));
    p.setBrush(badge);
    p.drawEllipse(c, 17, 17);
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
    p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
    p.restore();
}

// The translucent egg of the first all-in-ones and of the school all-in-one.
void crtAllInOne(QPainter& p, const DeviceSpec& s) {
    const bool white = luminance(s.body) > 0.85;
    QPainterPath shell;
    shell.moveTo(30, 8);
    shell.lineTo(98, 8);
    shell.cubicTo(114, 8, 120, 20, 120, 40);
    shell.lineTo(118, 90);
    shell.cubicTo(117, 104, 108, 110, 94, 110);
    shell.lineTo(34, 110);
    shell.cubicTo(20, 110, 11, 104, 10, 90);
    shell.lineTo(8, 40);
    shell.cubicTo(8, 20, 14, 8, 30, 8);
    const QRectF r = shell.boundingRect();
    QLinearGradient translucent(r.topLeft(), r.bottomLeft());
    translucent.setColorAt(0, white ? lighter(s.body, 0.4) : lighter(s.body, 0.35));
    translucent.setColorAt(0.6, s.body);
    translucent.setColorAt(1, darker(s.body, 0.2));
    fill(p, shell, translucent, s.body);
    rim(p, shell, s.body);
    // The light front face around the tube.
    const QRectF face(18, 14, 92, 76);
    const QColor faceColour = white ? QColor(0xf6, 0xf6, 0xf4) : QColor(0xe9, 0xec, 0xee);
    fill(p, face, 16, body(face, faceColour), faceColour);
    tubeScreen(p, QRectF(28, 22, 72, 56), 6, s.seed);
    // Speaker openings and the slot-loading drive.
    const QColor grille = white ? QColor(0xc4, 0xc6, 0xc8) : darker(s.body, 0.35);
    perforation(p, QRectF(20, 94, 16, 10), 3.2, 0.9, grille);
    perforation(p, QRectF(92, 94, 16, 10), 3.2, 0.9, grille);
    parts::slot(p, QRectF(46, 96, 36, 2.5), white ? faceColour : s.body);
}

void lampAllInOne(QPainter& p, const DeviceSpec& s) {
    const QRectF dome(24, 84, 80, 40);
    QPainterPath domeShape;
    domeShape.moveTo(24, 116);
    domeShape.cubicTo(24, 86, 104, 86, 104, 116);
    domeShape.quadTo(104, 120, 98, 120);
    domeShape.lineTo(30, 120);
    domeShape.quadTo(24, 120, 24, 116);
    QRadialGradient light(QPointF(54, 92), 50);
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(0xd8, 0xda, 0xdc));
    fill(p, domeShape, light, QColor(0xe8, 0xe8, 0xe8));
    p.save();
    p.setPen(QPen(QColor(0x9a, 0x9e, 0xa4), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 92), QPointF(64, 70));
    p.setPen(QPen(QColor(0xe6, 0xe8, 0xec), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(63, 90), QPointF(63, 72));
    p.restore();
    const QRectF panel(14, 6, 100, 66);
    fill(p, panel, 5, body(panel, s.body), s.body);
    screen(p, panel.adjusted(5, 5, -5, -5), 2, s.seed);
}

void flatAllInOne(QPainter& p, const DeviceSpec& s) {
    const bool colour = s.variant == "colour";
    const bool white = s.variant == "white";
    const QRectF panel(10, 8, 108, 84);
    const QColor chin = colour ? lighter(s.body, 0.25) : s.body;
    // Stand behind the panel.
    QPolygonF stand;
    stand << QPointF(50, 86) << QPointF(78, 86) << QPointF(84, 114) << QPointF(44, 114);
    QPainterPath standShape;
    standShape.addPolygon(stand);
    standShape.closeSubpath();
    const QColor standColour = colour ? s.body : (white ? QColor(0xd5, 0xd7, 0xdb) : s.body);
    fill(p, standShape, bodyAcross(stand.boundingRect(), standColour), standColour);
    fill(p, QRectF(38, 112, 52, 5), 2.5, body(QRectF(38, 112, 52, 5), standColour), standColour);
    // The panel: glass front over a coloured or aluminium chin.
    fill(p, panel, 6, body(panel, chin), chin);
    const QRectF front(panel.left(), panel.top(), panel.width(), panel.height() * 0.8);
    const QColor bezel = colour ? QColor(0xf2, 0xf2, 0xf0) : (white ? s.body : kBezel);
    QPainterPath frontShape;
    frontShape.addRoundedRect(front, 6, 6);
    frontShape.addRect(QRectF(front.left(), front.bottom() - 6, front.width(), 6));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(bezel);
    p.drawPath(frontShape.simplified());
    p.restore();
    screen(p, front.adjusted(5, 5, -5, -4), 1.5, s.seed);
    rim(p, roundedRect(panel, 6), chin);
}

void beigeAllInOne(QPainter& p, const DeviceSpec& s) {
    const QRectF box(14, 8, 100, 102);
    fill(p, box, 8, body(box, s.body), s.body);
    rim(p, roundedRect(box, 8), s.body);
    const QRectF well(22, 16, 84, 64);
    fill(p, well, 5, vertical(well, darker(s.body, 0.2), darker(s.body, 0.05)), s.body);
    tubeScreen(p, well.adjusted(4, 4, -4, -4), 4, s.seed);
    parts::grooves(p, QRectF(24, 88, 24, 14), 4, s.body);
    parts::grooves(p, QRectF(80, 88, 24, 14), 4, s.body);
    parts::slot(p, QRectF(54, 92, 22, 2.6), s.body);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(darker(s.body, 0.2));
    p.drawRoundedRect(QRectF(34, 108, 60, 6), 2, 2);
    p.restore();
}

}  // namespace

void drawDesktop(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "retro") {
        retroComputer(p, s, s.body);
    } else if (s.variant == "board") {
        retroComputer(p, s, QColor(0x4a, 0x4b, 0x50));
    } else if (s.variant == "lisa") {
        wideComputer(p, s);
    } else if (s.variant == "mini") {
        macMini(p, s, QRectF(10, 44, 108, 44));
    } else if (s.variant == "mini-tall") {
        macMini(p, s, QRectF(28, 42, 72, 56));
    } else if (s.variant == "studio") {
        macMini(p, s, QRectF(16, 30, 96, 74));
    } else if (s.variant == "cube") {
        cube(p);
    } else if (s.variant == "new") {
        newDevice(p, s);
    } else {
        pizzaBox(p, s);
    }
}

void drawAllInOne(QPainter& p, const DeviceSpec& s) {
    if (s.variant == "crt") {
        crtAllInOne(p, s);
    } else if (s.variant == "lamp") {
        lampAllInOne(p, s);
    } else if (s.variant == "beige") {
        beigeAllInOne(p, s);
    } else {
        flatAllInOne(p, s);
    }
}

void drawNotebook(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    const bool clamshell = v == "clamshell";
    const bool light = luminance(s.body) > 0.55;
    const bool colouredBezel = clamshell || v == "dark" || v == "white";
    // The deck, seen from the front and a little above.
    const QPointF tl(20, 74), tr(108, 74), br(122, 102), bl(6, 102);
    const qreal edge = v == "wedge" ? 2.5 : (v == "dark" || clamshell ? 7 : 4.5);
    QPainterPath deck = trapezoid(tl, tr, br, bl);
    const QPainterPath front = trapezoid(bl, br, br + QPointF(-2, edge), bl + QPointF(2, edge));
    const QColor deckColour = clamshell ? QColor(0xf0, 0xf0, 0xee) : s.body;
    fill(p, front, QBrush(darker(s.body, 0.22)), s.body);
    if (clamshell) {
        // A band of the shell's colour wraps the deck.
        QPainterPath shell = trapezoid(tl - QPointF(4, 2), tr + QPointF(4, -2), br + QPointF(4, 4),
                                       bl - QPointF(4, -4));
        fill(p, shell, body(shell.boundingRect(), s.body), s.body);
    }
    fill(p, deck, vertical(deck.boundingRect(), lighter(deckColour, 0.12), deckColour), deckColour);
    QPolygonF keyArea;
    keyArea << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.1, 0.1)
            << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.9, 0.1)
            << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.9, 0.56)
            << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.1, 0.56);
    const QColor keyColour = light && v != "unibody" && v != "wedge" && v != "titanium"
                                 ? QColor(0xfa, 0xfa, 0xfa)
                                 : QColor(0x26, 0x27, 0x2a);
    parts::keys(p, keyArea, 4, 13, keyColour, darker(deckColour, 0.18));
    QPolygonF pad;
    pad << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.36, 0.66)
        << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.64, 0.66)
        << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.65, 0.94)
        << parts::inQuad(QPolygonF({tl, tr, br, bl}), 0.35, 0.94);
    p.save();
    p.setPen(QPen(darker(deckColour, 0.25), 0.6));
    p.setBrush(lighter(deckColour, 0.08));
    p.drawPolygon(pad);
    p.restore();
    // The lid.
    const QRectF lid(20, 8, 88, 68);
    QPainterPath lidShape;
    if (clamshell) {
        lidShape.moveTo(20, 76);
        lidShape.lineTo(20, 30);
        lidShape.cubicTo(20, 2, 108, 2, 108, 30);
        lidShape.lineTo(108, 76);
        lidShape.closeSubpath();
    } else {
        lidShape = roundedRect(lid, 5);
    }
    const QColor bezel = colouredBezel ? (clamshell ? s.body : s.body) : kBezel;
    fill(p, lidShape, body(lid, bezel), bezel);
    if (clamshell) {
        const QRectF face(26, 20, 76, 54);
        fill(p, face, 8, QBrush(QColor(0xf2, 0xf2, 0xf0)), QColor(0xf2, 0xf2, 0xf0));
        screen(p, face.adjusted(6, 5, -6, -6), 1.5, s.seed);
    } else {
        const qreal inset = colouredBezel ? 6 : 3.5;
        screen(p, lid.adjusted(inset, inset, -inset, -inset - 1), 1.5, s.seed);
        if (!colouredBezel) {
            p.save();
            p.setPen(QPen(withAlpha(lighter(s.body, 0.3), 200), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(lid.adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
            p.restore();
        }
    }
}

void drawTower(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    if (v == "cylinder") {
        const QRectF can(38, 10, 52, 104);
        QPainterPath shape;
        shape.addRoundedRect(can, 26, 8);
        QLinearGradient gloss(can.topLeft(), can.topRight());
        gloss.setColorAt(0, darker(s.body, 0.3));
        gloss.setColorAt(0.3, lighter(s.body, 0.35));
        gloss.setColorAt(0.45, s.body);
        gloss.setColorAt(1, darker(s.body, 0.55));
        fill(p, shape, gloss, s.body);
        const QRectF vent(40, 8, 48, 10);
        p.save();
        p.setPen(QPen(darker(s.body, 0.2), 0.8));
        p.setBrush(darker(s.body, 0.6));
        p.drawEllipse(vent);
        p.setPen(QPen(darker(s.body, 0.2), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(vent.adjusted(8, 2, -8, -2));
        p.restore();
        parts::led(p, QPointF(64, 104), 1.1, QColor(0xf0, 0xf4, 0xff));
        return;
    }
    if (v == "rack") {
        const QPainterPath top =
            trapezoid(QPointF(20, 30), QPointF(108, 30), QPointF(124, 50), QPointF(4, 50));
        fill(p, top, vertical(top.boundingRect(), lighter(s.body, 0.3), s.body), s.body);
        const QRectF front(4, 50, 120, 36);
        fill(p, front, 2, body(front, s.body), s.body);
        for (int i = 0; i < 4; ++i) {
            const QRectF bay(10 + i * 20, 55, 18, 26);
            fill(p, bay, 1.5, body(bay, darker(s.body, 0.08)), s.body);
            parts::slot(p, QRectF(bay.left() + 3, bay.bottom() - 6, bay.width() - 6, 1.8), s.body);
            parts::led(p, QPointF(bay.left() + 4, bay.top() + 4), 0.9, QColor(0x5c, 0xd6, 0x6a));
        }
        perforation(p, QRectF(92, 55, 28, 26), 3.2, 0.9, darker(s.body, 0.45));
        return;
    }
    // An upright case, its front to the viewer and its side going back to the right.
    const bool handles = v == "handles" || v == "grater";
    const QRectF front(28, handles ? 16 : 8, 58, handles ? 92 : 106);
    const QPainterPath side = trapezoid(front.topRight(), front.topRight() + QPointF(18, -6),
                                        front.bottomRight() + QPointF(18, -6), front.bottomRight());
    const QColor sideColour = v == "grater" ? s.body : darker(s.body, 0.12);
    fill(p, side, vertical(side.boundingRect(), sideColour, darker(sideColour, 0.2)), sideColour);
    if (handles) {
        const QColor bar = v == "grater" ? s.body : QColor(0xe4, 0xe7, 0xea);
        for (const qreal y : {front.top() - 10, front.bottom()}) {
            QPainterPath handle;
            handle.addRoundedRect(QRectF(front.left() - 1, y, front.width() + 2, 10), 4, 4);
            QPainterPath opening;
            opening.addRoundedRect(QRectF(front.left() + 8, y + 3, front.width() - 16, 4), 2, 2);
            fill(p, handle.subtracted(opening), body(handle.boundingRect(), bar), bar);
        }
    }
    fill(p, front, 4, body(front, s.body), s.body);
    rim(p, roundedRect(front, 4), s.body);
    if (v == "grater") {
        const QRectF holes = front.adjusted(5, 5, -5, -5);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(darker(s.body, 0.05));
        p.drawRoundedRect(holes, 2, 2);
        p.restore();
        perforation(p, holes, 3.6, 1.1, darker(s.body, 0.5));
        parts::button(p, QPointF(front.right() - 9, front.top() + 9), 2.6, s.body);
        return;
    }
    if (v == "handles") {
        const QRectF panel = front.adjusted(8, 6, -8, -6);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(lighter(s.body, 0.5));
        p.drawRoundedRect(panel, 3, 3);
        p.restore();
        parts::slot(p, QRectF(panel.left() + 6, panel.top() + 10, panel.width() - 12, 3), s.body);
        parts::slot(p, QRectF(panel.left() + 10, panel.top() + 24, panel.width() - 20, 2.4),
                    s.body);
        parts::button(p, QPointF(front.center().x(), panel.bottom() - 14), 4, lighter(s.body, 0.5));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const QRectF bay(front.left() + 6, front.top() + 8 + i * 13, front.width() - 12, 10);
        fill(p, bay, 1.5, body(bay, darker(s.body, 0.05)), s.body);
        if (i == 1) {
            parts::slot(p, QRectF(bay.left() + 8, bay.center().y() - 1, bay.width() - 16, 2.2),
                        s.body);
        }
    }
    parts::grooves(p, QRectF(front.left() + 8, front.bottom() - 30, front.width() - 16, 18), 5,
                   s.body);
    parts::button(p, QPointF(front.right() - 10, front.bottom() - 6), 2.2, s.body);
    parts::led(p, QPointF(front.left() + 9, front.bottom() - 6), 1, QColor(0x5c, 0xd6, 0x6a));
}

void drawCompact(QPainter& p, const DeviceSpec& s) {
    const QRectF box(30, 6, 68, 106);
    const QPainterPath side =
        trapezoid(box.topRight() - QPointF(2, 0), box.topRight() + QPointF(8, 4),
                  box.bottomRight() + QPointF(8, -2), box.bottomRight() - QPointF(2, 0));
    fill(p, side, QBrush(darker(s.body, 0.16)), s.body);
    QPainterPath shape = roundedRect(box, 7);
    fill(p, shape, body(box, s.body), s.body);
    rim(p, shape, s.body);
    const QRectF well(37, 14, 54, 48);
    fill(p, well, 6, vertical(well, darker(s.body, 0.22), darker(s.body, 0.05)), s.body);
    const QRectF glass = well.adjusted(5, 5, -5, -5);
    if (s.variant == "compact-colour") {
        tubeScreen(p, glass, 5, s.seed);
    } else {
        // A black-and-white desktop: grey pattern, a menu bar and a window.
        p.save();
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.7));
        p.setBrush(QColor(0xc9, 0xcb, 0xcc));
        p.drawRoundedRect(glass, 4, 4);
        p.setClipRect(glass);
        p.fillRect(QRectF(glass.left(), glass.top(), glass.width(), 3), QColor(250, 250, 250));
        const QRectF window(glass.left() + 6, glass.top() + 8, glass.width() * 0.6, 20);
        p.setPen(QPen(QColor(20, 20, 20), 0.8));
        p.setBrush(QColor(252, 252, 252));
        p.drawRect(window);
        p.fillRect(QRectF(window.left(), window.top(), window.width(), 3), QColor(20, 20, 20, 90));
        QRadialGradient bulge(glass.topLeft() + QPointF(14, 10), 50);
        bulge.setColorAt(0, QColor(255, 255, 255, 70));
        bulge.setColorAt(1, QColor(0, 0, 0, 50));
        p.fillRect(glass, bulge);
        p.restore();
    }
    parts::slot(p, QRectF(66, 78, 22, 2.8), s.body);
    parts::grooves(p, QRectF(40, 94, 48, 12), 4, s.body);
}

}  // namespace artwork

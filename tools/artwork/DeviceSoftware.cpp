#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

#include "DeviceArt.h"
#include "DeviceParts.h"
#include "Paint.h"

namespace artwork {
namespace {

using namespace paint;

const QRectF kTile(12, 12, 104, 104);
const qreal kTileRadius = 24;

QPainterPath outline(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// The white platform glyph of a system release.
QPainterPath platformGlyph(const QString& platform) {
    QPainterPath glyph;
    if (platform == "mac") {
        QPainterPath lid;
        lid.addRoundedRect(QRectF(38, 40, 52, 34), 4, 4);
        glyph = outline(lid, 5);
        QPainterPath base;
        base.addRoundedRect(QRectF(30, 78, 68, 6), 3, 3);
        glyph = glyph.united(base);
    } else if (platform == "phone" || platform == "tablet") {
        const QRectF frame = platform == "phone" ? QRectF(48, 32, 32, 64) : QRectF(40, 34, 48, 62);
        QPainterPath body;
        body.addRoundedRect(frame, 8, 8);
        glyph = outline(body, 5);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(60, frame.top() + 5, 8, 2.6), 1.3, 1.3);
        glyph = glyph.united(bar);
    } else if (platform == "watch") {
        QPainterPath body;
        body.addRoundedRect(QRectF(46, 42, 36, 44), 11, 11);
        glyph = outline(body, 5);
        QPainterPath bands;
        bands.addRoundedRect(QRectF(52, 26, 24, 14), 3, 3);
        bands.addRoundedRect(QRectF(52, 88, 24, 14), 3, 3);
        glyph = glyph.united(bands);
    } else if (platform == "tv") {
        QPainterPath screenShape;
        screenShape.addRoundedRect(QRectF(30, 36, 68, 44), 4, 4);
        glyph = outline(screenShape, 5);
        QPainterPath stand;
        stand.addRoundedRect(QRectF(50, 88, 28, 5), 2.5, 2.5);
        glyph = glyph.united(stand);
    } else {
        QPainterPath visor;
        visor.moveTo(34, 52);
        visor.cubicTo(50, 44, 78, 44, 94, 52);
        visor.cubicTo(102, 58, 100, 76, 92, 80);
        visor.cubicTo(84, 84, 76, 80, 70, 76);
        visor.cubicTo(66, 74, 62, 74, 58, 76);
        visor.cubicTo(52, 80, 44, 84, 36, 80);
        visor.cubicTo(28, 76, 26, 58, 34, 52);
        glyph = outline(visor, 5);
    }
    return glyph;
}

void release(QPainter& p, const DeviceSpec& s, const QString& platform) {
    screen(p, kTile, kTileRadius, s.seed);
    const QPainterPath glyph = platformGlyph(platform);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(glyph.translated(0, 1.5));
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawPath(glyph);
    p.restore();
}

QPainterPath appGlyph(const QString& kind) {
    QPainterPath glyph;
    if (kind == "app-film") {
        QPainterPath board;
        board.addRoundedRect(QRectF(34, 50, 60, 40), 5, 5);
        QPainterPath clapper;
        clapper.moveTo(34, 44);
        clapper.lineTo(90, 34);
        clapper.lineTo(92, 42);
        clapper.lineTo(36, 52);
        clapper.closeSubpath();
        glyph = board.united(clapper);
        QPainterPath play;
        play.moveTo(58, 60);
        play.lineTo(74, 70);
        play.lineTo(58, 80);
        play.closeSubpath();
        glyph = glyph.subtracted(play);
    } else if (kind == "app-music") {
        QPainterPath note;
        note.addEllipse(QPointF(48, 84), 10, 8);
        note.addEllipse(QPointF(82, 76), 10, 8);
        QPainterPath stems;
        stems.moveTo(56, 84);
        stems.lineTo(56, 40);
        stems.lineTo(90, 32);
        stems.lineTo(90, 76);
        glyph = note.united(outline(stems, 5));
    } else if (kind == "app-photo") {
        for (int i = 0; i < 6; ++i) {
            QPainterPath blade;
            blade.moveTo(64, 64);
            blade.arcTo(QRectF(34, 34, 60, 60), i * 60, 50);
            blade.closeSubpath();
            glyph = glyph.united(blade);
        }
        QPainterPath hole;
        hole.addEllipse(QPointF(64, 64), 11, 11);
        glyph = glyph.subtracted(hole);
    } else if (kind == "app-tools") {
        QPainterPath hammer;
        hammer.moveTo(40, 88);
        hammer.lineTo(80, 48);
        glyph = outline(hammer, 8);
        QPainterPath head;
        head.addRoundedRect(QRectF(70, 30, 26, 16), 3, 3);
        QTransform turn;
        turn.translate(83, 38);
        turn.rotate(45);
        turn.translate(-83, -38);
        glyph = glyph.united(turn.map(head));
    } else {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2) ? 13 : 30;
            const qreal a = qDegreesToRadians(-90 + i * 36.0);
            const QPointF point(64 + r * std::cos(a), 64 + r * std::sin(a));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        glyph = star;
    }
    return glyph;
}

void application(QPainter& p, const DeviceSpec& s) {
    const auto [from, to] = wallpaperColours(s.seed);
    const QRectF r = kTile;
    QLinearGradient tile(r.topLeft(), r.bottomLeft());
    tile.setColorAt(0, QColor(0x3a, 0x3c, 0x44));
    tile.setColorAt(1, QColor(0x14, 0x15, 0x19));
    fill(p, roundedRect(r, kTileRadius), tile, QColor(0x2a, 0x2b, 0x30));
    rim(p, roundedRect(r, kTileRadius), QColor(0x3a, 0x3c, 0x44));
    QLinearGradient glyphColour(QPointF(34, 30), QPointF(94, 98));
    glyphColour.setColorAt(0, lighter(from, 0.25));
    glyphColour.setColorAt(1, to);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glyphColour);
    p.drawPath(appGlyph(s.variant));
    p.restore();
}

// A boxed release: the lit front, the side going back, and its cover art.
void retailBox(QPainter& p, const QColor& cover, const QString& art) {
    const QRectF front(24, 12, 66, 104);
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.topRight() + QPointF(16, -6));
    side.lineTo(front.bottomRight() + QPointF(16, -6));
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    fill(p, side, vertical(side.boundingRect(), darker(cover, 0.25), darker(cover, 0.45)), cover);
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + QPointF(16, -6));
    top.lineTo(front.topRight() + QPointF(16, -6));
    top.lineTo(front.topRight());
    top.closeSubpath();
    fill(p, top, QBrush(lighter(cover, 0.3)), cover);
    fill(p, front, 2, body(front, cover), cover);
    const QPointF c(front.center().x(), front.top() + 46);
    if (art == "disc") {
        QRadialGradient disc(c - QPointF(8, 8), 30);
        disc.setColorAt(0, QColor(0xff, 0xff, 0xff));
        disc.setColorAt(0.5, QColor(0xd8, 0xdc, 0xe6));
        disc.setColorAt(1, QColor(0xa8, 0xb4, 0xd0));
        p.save();
        p.setPen(QPen(QColor(0x8a, 0x90, 0x9c), 0.8));
        p.setBrush(disc);
        p.drawEllipse(c, 22, 22);
        p.setBrush(cover);
        p.drawEllipse(c, 5, 5);
        p.restore();
    } else if (art == "prompt") {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0d, 0x10, 0x0e));
        p.drawRoundedRect(QRectF(c.x() - 22, c.y() - 18, 44, 36), 4, 4);
        p.setPen(QPen(QColor(0x7c, 0xf0, 0x8a), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({c + QPointF(-14, -8), c + QPointF(-6, 0), c + QPointF(-14, 8)}));
        p.drawLine(c + QPointF(-2, 9), c + QPointF(12, 9));
        p.restore();
    } else {
        for (int i = 0; i < 3; ++i) {
            const QRectF unit(c.x() - 22, c.y() - 18 + i * 13, 44, 10);
            fill(p, unit, 2, body(unit, QColor(0xdc, 0xdf, 0xe4)), QColor(0xdc, 0xdf, 0xe4));
            parts::led(p, QPointF(unit.right() - 5, unit.center().y()), 1.1,
                       QColor(0x5c, 0xd6, 0x6a));
        }
    }
    // Title bars in place of printed words.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRoundedRect(QRectF(front.left() + 10, front.bottom() - 30, 46, 5), 2.5, 2.5);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawRoundedRect(QRectF(front.left() + 10, front.bottom() - 21, 30, 4), 2, 2);
    p.restore();
}

}  // namespace

void drawSoftware(QPainter& p, const DeviceSpec& s) {
    const QString& v = s.variant;
    const auto [from, to] = wallpaperColours(s.seed);
    if (v == "classic") {
        retailBox(p, mix(from, to, 0.3), "disc");
    } else if (v == "unix") {
        retailBox(p, QColor(0x2e, 0x33, 0x3d), "prompt");
    } else if (v == "server") {
        retailBox(p, QColor(0x30, 0x4a, 0x7c), "rack");
    } else if (v.startsWith("app-")) {
        application(p, s);
    } else {
        release(p, s, v);
    }
}

}  // namespace artwork

#include "SymbolPaths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTransform>
#include <QtMath>
#include <cmath>
#include <functional>

namespace artwork::symbols {
namespace {

const qreal kStroke = 1.9;

QPainterPath stroke(const QPainterPath& centreLine, qreal width = kStroke) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath rounded(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath circle(const QPointF& centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath line(const QPointF& a, const QPointF& b) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        first ? path.moveTo(point) : path.lineTo(point);
        first = false;
    }
    return path;
}

QPainterPath unite(std::initializer_list<QPainterPath> parts) {
    QPainterPath result;
    for (const QPainterPath& part : parts) {
        result = result.united(part);
    }
    return result.simplified();
}

QPainterPath checkmark(qreal scale = 1) {
    QTransform t;
    t.translate(12, 12);
    t.scale(scale, scale);
    t.translate(-12, -12);
    return t.map(polyline({{7.4, 12.4}, {10.6, 15.6}, {16.6, 8.6}}));
}

QPainterPath calendar() {
    QPainterPath days;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            days.addEllipse(QPointF(8 + column * 4, 13.6 + row * 3.6), 1.05, 1.05);
        }
    }
    QPainterPath header = rounded(QRectF(3.5, 5, 17, 5.5), 3);
    QPainterPath band;
    band.addRect(QRectF(3.5, 8, 17, 2.5));
    header = header.united(band);
    const QPainterPath rings =
        stroke(line({8, 2.6}, {8, 6.6}), 1.7).united(stroke(line({16, 2.6}, {16, 6.6}), 1.7));
    const QPainterPath gaps =
        stroke(line({8, 2}, {8, 7.4}), 3.6).united(stroke(line({16, 2}, {16, 7.4}), 3.6));
    const QPainterPath body = unite({stroke(rounded(QRectF(3.5, 5, 17, 15.5), 3)), header, days});
    return body.subtracted(gaps).united(rings).simplified();
}

QPainterPath personCard() {
    QPainterPath person;
    person.addEllipse(QPointF(8.5, 10), 2.3, 2.3);
    QPainterPath shoulders;
    shoulders.moveTo(4.6, 17);
    shoulders.cubicTo(4.8, 13.4, 12.2, 13.4, 12.4, 17);
    shoulders.closeSubpath();
    return unite({stroke(rounded(QRectF(2, 4.5, 20, 15), 3)), person, shoulders,
                  stroke(line({14.5, 9.5}, {18.5, 9.5}), 1.6),
                  stroke(line({14.5, 12.6}, {18.5, 12.6}), 1.6),
                  stroke(line({14.5, 15.7}, {17, 15.7}), 1.6)});
}

QPainterPath desktopComputer() {
    return unite({stroke(rounded(QRectF(2.5, 3.5, 19, 13), 2)),
                  stroke(line({3, 13.4}, {21, 13.4}), 1.4), stroke(line({12, 16.5}, {12, 19.5})),
                  stroke(line({8, 20}, {16, 20}))});
}

QPainterPath opticalDisc() {
    QPainterPath ring = circle({12, 12}, 9.6).subtracted(circle({12, 12}, 7.7));
    QPainterPath hub = circle({12, 12}, 3.4).subtracted(circle({12, 12}, 1.6));
    QPainterPath shine;
    shine.arcMoveTo(QRectF(6.3, 6.3, 11.4, 11.4), 100);
    shine.arcTo(QRectF(6.3, 6.3, 11.4, 11.4), 100, 60);
    return unite({ring, hub, stroke(shine, 1.4)});
}

QPainterPath paintPalette() {
    QPainterPath palette;
    palette.moveTo(12, 2.8);
    palette.cubicTo(17.6, 2.8, 21.4, 6.4, 21.4, 11);
    palette.cubicTo(21.4, 14.6, 18.6, 16, 16.2, 15.4);
    palette.cubicTo(14.2, 14.9, 13.2, 16.4, 14.2, 18.2);
    palette.cubicTo(15.1, 19.9, 14, 21.2, 12, 21.2);
    palette.cubicTo(6.6, 21.2, 2.6, 17.2, 2.6, 12);
    palette.cubicTo(2.6, 6.8, 6.6, 2.8, 12, 2.8);
    palette.closeSubpath();
    QPainterPath wells;
    wells.addEllipse(QPointF(7.2, 12.6), 1.6, 1.6);
    wells.addEllipse(QPointF(8.6, 7.8), 1.6, 1.6);
    wells.addEllipse(QPointF(13, 6.4), 1.6, 1.6);
    wells.addEllipse(QPointF(17, 9.2), 1.6, 1.6);
    return stroke(palette).united(wells).simplified();
}

QPainterPath sealShape() {
    QPainterPath seal;
    const int bumps = 12;
    for (int i = 0; i <= bumps * 2; ++i) {
        const qreal a = qDegreesToRadians(i * 180.0 / bumps - 90);
        const qreal r = (i % 2) ? 8.3 : 9.6;
        const QPointF point(12 + r * std::cos(a), 12 + r * std::sin(a));
        i == 0 ? seal.moveTo(point) : seal.lineTo(point);
    }
    seal.closeSubpath();
    return seal;
}

QPainterPath checkmarkSeal() {
    return unite({stroke(sealShape(), 1.7), stroke(checkmark(0.8), 2)});
}

QPainterPath cpu() {
    QPainterPath pins;
    for (int i = 0; i < 3; ++i) {
        const qreal t = 9 + i * 3;
        pins.addPath(stroke(line({t, 2.5}, {t, 5.5}), 1.5));
        pins.addPath(stroke(line({t, 18.5}, {t, 21.5}), 1.5));
        pins.addPath(stroke(line({2.5, t}, {5.5, t}), 1.5));
        pins.addPath(stroke(line({18.5, t}, {21.5, t}), 1.5));
    }
    return unite(
        {stroke(rounded(QRectF(5.5, 5.5, 13, 13), 2.4)), rounded(QRectF(9, 9, 6, 6), 1), pins});
}

QPainterPath filledCircleWith(const QPainterPath& centreLine) {
    return circle({12, 12}, 10).subtracted(stroke(centreLine, 2.4)).simplified();
}

QPainterPath questionMark() {
    QPainterPath hook;
    hook.moveTo(9.2, 9.4);
    hook.cubicTo(9.2, 7.6, 10.5, 6.6, 12.1, 6.6);
    hook.cubicTo(13.8, 6.6, 15, 7.7, 15, 9.2);
    hook.cubicTo(15, 11.4, 12.1, 11.6, 12.1, 14);
    return unite({stroke(circle({12, 12}, 9.6), 1.8), stroke(hook, 2), circle({12.1, 17.3}, 1.3)});
}

QPainterPath numberSquare(int number) {
    const QString text = QString::number(number);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    if (text.size() > 1) {
        font.setStretch(QFont::Condensed);
    }
    font.setPixelSize(100);
    QPainterPath digits;
    digits.addText(0, 0, font, text);
    const QRectF box = digits.boundingRect();
    const qreal height = 11.5;
    const qreal scale = height / box.height();
    const qreal width = std::min(box.width() * scale, 15.0);
    QTransform t;
    t.translate(12 - width / 2, 12 - height / 2);
    t.scale(width / box.width(), scale);
    t.translate(-box.left(), -box.top());
    return rounded(QRectF(2.5, 2.5, 19, 19), 4.5).subtracted(t.map(digits)).simplified();
}

QPainterPath gearShape(const QPointF& centre, qreal outer, qreal inner, qreal hole, int teeth) {
    QPainterPath gear;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = qDegreesToRadians(i * 90.0 / teeth);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF point(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPathStroker smooth;
    smooth.setWidth(1.2);
    smooth.setJoinStyle(Qt::RoundJoin);
    gear = gear.united(smooth.createStroke(gear));
    return gear.subtracted(circle(centre, hole)).simplified();
}

QPainterPath gear() {
    return gearShape({12, 12}, 9.6, 7.4, 3.1, 8);
}

QPainterPath sidebarLeft() {
    return unite({stroke(rounded(QRectF(2.5, 4, 19, 16), 3)), stroke(line({9, 4.5}, {9, 19.5})),
                  stroke(line({4.8, 8}, {6.6, 8}), 1.5), stroke(line({4.8, 11}, {6.6, 11}), 1.5),
                  stroke(line({4.8, 14}, {6.6, 14}), 1.5)});
}

QPainterPath tag() {
    QPainterPath shape;
    shape.moveTo(3.2, 4.6);
    shape.lineTo(3.2, 11);
    shape.lineTo(12.8, 20.6);
    shape.lineTo(20.6, 12.8);
    shape.lineTo(11, 3.2);
    shape.lineTo(4.6, 3.2);
    shape.closeSubpath();
    return unite({stroke(shape), circle({7.6, 7.6}, 1.5)});
}

QPainterPath cloudLine() {
    QPainterPath cloud;
    cloud.moveTo(7, 18.5);
    cloud.cubicTo(4.2, 18.5, 2.5, 16.6, 2.5, 14.3);
    cloud.cubicTo(2.5, 12, 4.3, 10.3, 6.5, 10.3);
    cloud.cubicTo(7.2, 7.2, 9.6, 5.5, 12.4, 5.5);
    cloud.cubicTo(15.8, 5.5, 18.2, 8, 18.4, 11.2);
    cloud.cubicTo(20.2, 11.5, 21.5, 13, 21.5, 14.9);
    cloud.cubicTo(21.5, 17, 19.9, 18.5, 17.8, 18.5);
    cloud.closeSubpath();
    return cloud;
}

QPainterPath icloud() {
    return stroke(cloudLine());
}

QPainterPath chartBar() {
    return unite({stroke(rounded(QRectF(3.5, 13, 4, 7.5), 1)),
                  stroke(rounded(QRectF(10, 8, 4, 12.5), 1)),
                  stroke(rounded(QRectF(16.5, 3.5, 4, 17), 1))});
}

QPainterPath plusBadge(const QPointF& centre, qreal radius) {
    const QPainterPath plus =
        stroke(line(centre - QPointF(radius * 0.5, 0), centre + QPointF(radius * 0.5, 0)), 1.6)
            .united(stroke(
                line(centre - QPointF(0, radius * 0.5), centre + QPointF(0, radius * 0.5)), 1.6));
    return circle(centre, radius).subtracted(plus);
}

QPainterPath rectangleStackBadgePlus() {
    QPainterPath stack =
        unite({stroke(rounded(QRectF(3, 8, 15, 12), 2.5)), stroke(line({5.5, 5}, {15.5, 5}), 1.6)});
    const QPointF badgeCentre(18, 17.5);
    stack = stack.subtracted(circle(badgeCentre, 6.2));
    return stack.united(plusBadge(badgeCentre, 5)).simplified();
}

QPainterPath arrowHead(const QPointF& tip, qreal angleDegrees) {
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(-3.4, -2.4);
    head.lineTo(-3.4, 2.4);
    head.closeSubpath();
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(angleDegrees);
    return t.map(head);
}

QPainterPath gearWithArrows() {
    const QRectF ring(3, 3, 18, 18);
    QPainterPath upper;
    upper.arcMoveTo(ring, 160);
    upper.arcTo(ring, 160, -120);
    QPainterPath lower;
    lower.arcMoveTo(ring, 340);
    lower.arcTo(ring, 340, -120);
    return unite({stroke(upper, 1.7), stroke(lower, 1.7), arrowHead({18.6, 7.4}, 60),
                  arrowHead({5.4, 16.6}, 240), gearShape({12, 12}, 5.4, 4.1, 1.7, 6)});
}

QPainterPath plus() {
    return unite({stroke(line({5, 12}, {19, 12}), 2.2), stroke(line({12, 5}, {12, 19}), 2.2)});
}

QPainterPath minus() {
    return stroke(line({5, 12}, {19, 12}), 2.2);
}

QPainterPath chevron(bool left) {
    return left ? stroke(polyline({{15, 4.5}, {8, 12}, {15, 19.5}}), 2.4)
                : stroke(polyline({{9, 4.5}, {16, 12}, {9, 19.5}}), 2.4);
}

QPainterPath heart() {
    QPainterPath shape;
    shape.moveTo(12, 20.2);
    shape.cubicTo(8.6, 17.4, 2.8, 13.4, 2.8, 8.6);
    shape.cubicTo(2.8, 5.6, 5, 3.6, 7.6, 3.6);
    shape.cubicTo(9.6, 3.6, 11.1, 4.8, 12, 6.4);
    shape.cubicTo(12.9, 4.8, 14.4, 3.6, 16.4, 3.6);
    shape.cubicTo(19, 3.6, 21.2, 5.6, 21.2, 8.6);
    shape.cubicTo(21.2, 13.4, 15.4, 17.4, 12, 20.2);
    shape.closeSubpath();
    return shape;
}

QPainterPath archiveBox() {
    return unite(
        {stroke(rounded(QRectF(2.8, 4, 18.4, 5), 1.4)),
         stroke(polyline(
             {{4.4, 9.5}, {4.4, 18.4}, {5.6, 19.8}, {18.4, 19.8}, {19.6, 18.4}, {19.6, 9.5}})),
         stroke(line({9.6, 13}, {14.4, 13}), 2)});
}

// Glyphs used only inside the sidebar pictures.
QPainterPath grid() {
    return unite({rounded(QRectF(3.5, 3.5, 7.5, 7.5), 2), rounded(QRectF(13, 3.5, 7.5, 7.5), 2),
                  rounded(QRectF(3.5, 13, 7.5, 7.5), 2), rounded(QRectF(13, 13, 7.5, 7.5), 2)});
}

QPainterPath sparkle(const QPointF& centre, qreal radius) {
    QPainterPath shape;
    shape.moveTo(centre + QPointF(0, -radius));
    shape.quadTo(centre, centre + QPointF(radius, 0));
    shape.quadTo(centre, centre + QPointF(0, radius));
    shape.quadTo(centre, centre + QPointF(-radius, 0));
    shape.quadTo(centre, centre + QPointF(0, -radius));
    return shape;
}

QPainterPath sparkles() {
    return unite({sparkle({10, 13}, 8), sparkle({18, 6}, 4), sparkle({18.5, 18.5}, 3)});
}

QPainterPath clock() {
    return unite(
        {stroke(circle({12, 12}, 9), 2), stroke(polyline({{12, 6.8}, {12, 12}, {15.6, 14.2}}), 2)});
}

QPainterPath timeline() {
    return unite({stroke(line({3, 12}, {21, 12}), 1.8), circle({5.5, 12}, 2.4),
                  circle({12, 12}, 2.4), circle({18.5, 12}, 2.4),
                  stroke(line({12, 5}, {12, 8}), 1.6), stroke(line({5.5, 16}, {5.5, 19}), 1.6),
                  stroke(line({18.5, 16}, {18.5, 19}), 1.6)});
}

QPainterPath laptop() {
    return unite(
        {stroke(rounded(QRectF(4.5, 5, 15, 10.5), 1.6)), rounded(QRectF(1.8, 17, 20.4, 2.6), 1.3)});
}

QPainterPath devices() {
    return unite({stroke(rounded(QRectF(2.5, 4, 12, 16), 2)),
                  rounded(QRectF(14.5, 8, 7.5, 13.5), 1.8)
                      .subtracted(rounded(QRectF(16, 9.5, 4.5, 10.5), 1))});
}

QPainterPath display() {
    return unite({stroke(rounded(QRectF(2.5, 4, 14, 10), 1.6)),
                  stroke(line({9.5, 14.5}, {9.5, 18}), 1.8), stroke(line({6, 19}, {13, 19}), 1.8),
                  stroke(rounded(QRectF(18, 7, 3.6, 12), 1.6), 1.6)});
}

QPainterPath server() {
    QPainterPath units;
    for (int i = 0; i < 3; ++i) {
        const QRectF unit(3, 3.5 + i * 6, 18, 4.6);
        units.addPath(
            rounded(unit, 1.4).subtracted(circle({unit.right() - 2.6, unit.center().y()}, 0.9)));
    }
    return units.simplified();
}

QPainterPath list() {
    return unite({circle({5, 6.5}, 1.5), circle({5, 12}, 1.5), circle({5, 17.5}, 1.5),
                  stroke(line({9, 6.5}, {20, 6.5}), 2), stroke(line({9, 12}, {20, 12}), 2),
                  stroke(line({9, 17.5}, {20, 17.5}), 2)});
}

QPainterPath globe() {
    QPainterPath meridian;
    meridian.addEllipse(QRectF(8, 2.5, 8, 19));
    return unite({stroke(circle({12, 12}, 9.5), 1.7), stroke(meridian, 1.5),
                  stroke(line({2.8, 12}, {21.2, 12}), 1.5),
                  stroke(line({4.5, 7.2}, {19.5, 7.2}), 1.3),
                  stroke(line({4.5, 16.8}, {19.5, 16.8}), 1.3)});
}

using Builder = std::function<QPainterPath()>;

const QHash<QString, Builder>& builders() {
    static const QHash<QString, Builder> table = [] {
        QHash<QString, Builder> t = {
            {"calendar", calendar},
            {"person.text.rectangle", personCard},
            {"desktopcomputer", desktopComputer},
            {"opticaldisc", opticalDisc},
            {"paintpalette", paintPalette},
            {"checkmark.seal", checkmarkSeal},
            {"cpu", cpu},
            {"checkmark.circle.fill", [] { return filledCircleWith(checkmark()); }},
            {"x.circle.fill",
             [] {
                 QPainterPath cross = line({8.4, 8.4}, {15.6, 15.6});
                 cross.addPath(line({15.6, 8.4}, {8.4, 15.6}));
                 return filledCircleWith(cross);
             }},
            {"questionmark.circle", questionMark},
            {"gear", gear},
            {"sidebar.left", sidebarLeft},
            {"tag", tag},
            {"icloud", icloud},
            {"chart.bar", chartBar},
            {"rectangle.stack.badge.plus", rectangleStackBadgePlus},
            {"gearshape.arrow.trianglehead.2.clockwise.rotate.90", gearWithArrows},
            {"AddButtonTemplate", plus},
            {"RemoveButtonTemplate", minus},
            {"NSImageNameAddTemplate", plus},
            {"NSImageNameRemoveTemplate", minus},
            {"BackTemplate", [] { return chevron(true); }},
            {"ForwardTemplate", [] { return chevron(false); }},
            {"DonateTemplate", heart},
            {"ArchiveTemplate", archiveBox},
            {"glyph.grid", grid},
            {"glyph.sparkles", sparkles},
            {"glyph.clock", clock},
            {"glyph.timeline", timeline},
            {"glyph.laptop", laptop},
            {"glyph.devices", devices},
            {"glyph.display", display},
            {"glyph.server", server},
            {"glyph.list", list},
            {"glyph.globe", globe},
            {"glyph.cloud", [] { return cloudLine(); }},
            {"glyph.heart", heart},
        };
        for (int n = 0; n <= 15; ++n) {
            t.insert(QString::number(n) + ".square.fill", [n] { return numberSquare(n); });
        }
        return t;
    }();
    return table;
}

}  // namespace

QStringList exportedNames() {
    QStringList names;
    for (auto it = builders().cbegin(); it != builders().cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("glyph."))) {
            names.append(it.key());
        }
    }
    names.sort();
    return names;
}

QPainterPath path(const QString& name) {
    const auto it = builders().constFind(name);
    return it == builders().constEnd() ? QPainterPath() : it.value()();
}

}  // namespace artwork::symbols

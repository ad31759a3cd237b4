#include "trivia/TriviaRings.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "kit/Fonts.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/NamedColors.h"
#include "shell/SystemColors.h"

namespace trivia {
namespace {

constexpr double kRadiansToSixteenthDegrees = 180.0 / M_PI * 16.0;
constexpr double kScoreStart = -1.5708;
constexpr double kScoreFullTurn = 6.28319;

QColor trackColor(bool dark) {
    return dark ? InfoWindowMethods::BorderDark : InfoWindowMethods::BorderLight;
}

// Qt counts angles counter-clockwise in sixteenths of a degree.
void strokeArc(QPainter& g, const QRectF& circle, double startAngle, double sweep) {
    g.drawArc(circle, int(std::lround(-startAngle * kRadiansToSixteenthDegrees)),
              int(std::lround(-sweep * kRadiansToSixteenthDegrees)));
}

QPen roundPen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The text centred horizontally on cx with its baseline at y.
void drawCentredText(QPainter& g, const QString& text, double cx, double baseline) {
    const QFontMetricsF metrics(g.font());
    g.drawText(QPointF(cx - metrics.horizontalAdvance(text) / 2.0, baseline), text);
}

}  // namespace

RingArc CountdownArc(double current, double maximum) {
    const double share = current / maximum;
    RingArc arc;
    arc.startAngle = -1.58;
    arc.sweep = share >= 1 ? 6.27 + 0.01 : 6.28318 * share + 0.01;
    arc.color = share > 0.5   ? QColor(68, 162, 253)
                : share > 0.2 ? QColor(255, 165, 0)
                              : QColor(255, 0, 0);
    return arc;
}

ScoreBand ScoreBandFor(double share) {
    if (share <= 0.25) {
        return {QStringLiteral("systemRedColor"), QColor(255, 200, 200)};
    }
    if (share <= 0.5) {
        return {QStringLiteral("systemOrangeColor"), QColor(255, 220, 180)};
    }
    if (share <= 0.75) {
        return {QStringLiteral("systemYellowColor"), QColor(255, 240, 180)};
    }
    return {QStringLiteral("systemGreenColor"), QColor(215, 235, 220)};
}

QColor ScoreHalo(const ScoreBand& band, const QColor& ringColor, bool dark) {
    if (!dark) {
        return band.lightTint;
    }
    return QColor(ringColor.red() / 3, ringColor.green() / 3, ringColor.blue() / 3);
}

QString ScorePercentText(double share) {
    return QString::number(std::lround(share * 100.0)) + u'%';
}

void PaintCountdownRing(QPainter& g, const QSize& canvas, double current, double maximum) {
    constexpr int kScale = 2;
    const bool dark = shell::isDarkAppearance();
    g.setRenderHint(QPainter::Antialiasing);
    QImage picture(canvas * kScale, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        const double pen = 3.0 * kScale;
        const double diameter = std::min(picture.width(), picture.height()) - 2 * pen - 4 * kScale;
        const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
        const QRectF circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter,
                            diameter);
        p.setPen(QPen(trackColor(dark), pen));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
        p.setPen(Qt::NoPen);
        p.setBrush(dark ? QColor(30, 30, 30) : QColor(255, 255, 255));
        p.drawEllipse(circle.adjusted(1, 1, -1, -1));
        const RingArc arc = CountdownArc(current, maximum);
        p.setPen(roundPen(arc.color, pen));
        p.setBrush(Qt::NoBrush);
        strokeArc(p, circle, arc.startAngle, arc.sweep);
        p.setFont(kit::pixelFont(24 * kScale, true));
        p.setPen(shell::namedSystemColor(QStringLiteral("textColor")));
        const QFontMetricsF metrics(p.font());
        drawCentredText(p, QString::number(current), centre.x(),
                        centre.y() + (metrics.ascent() - metrics.descent()) / 2.0);
    }
    g.drawImage(QRectF(QPointF(0, 0), QSizeF(canvas)), picture);
}

void PaintScoreRing(QPainter& g, const QSize& canvas, qint64 correct, qint64 questionCount) {
    if (questionCount <= 0) {
        return;
    }
    const double share = double(correct) / double(questionCount);
    const bool dark = shell::isDarkAppearance();
    const ScoreBand band = ScoreBandFor(share);
    const QColor ring = shell::namedSystemColor(band.colorName);
    const QPointF centre(canvas.width() / 2.0, canvas.height() / 2.0);
    const double radius = (std::min(canvas.width(), canvas.height()) - 40) / 2.0;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    constexpr double kRingWidth = 12;
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(trackColor(dark), kRingWidth));
    g.drawEllipse(circle);
    if (share > 0) {
        g.setPen(roundPen(ScoreHalo(band, ring, dark), kRingWidth + 4));
        strokeArc(g, circle.translated(0, 1), kScoreStart, kScoreFullTurn * share);
    }
    if (share >= 1) {
        g.setPen(QPen(ring, kRingWidth));
        g.drawEllipse(circle);
    } else if (share > 0) {
        g.setPen(roundPen(ring, kRingWidth));
        strokeArc(g, circle, kScoreStart, kScoreFullTurn * share);
    }
    g.setFont(kit::pixelFont(34, true));
    g.setPen(shell::namedSystemColor(QStringLiteral("textColor")));
    drawCentredText(g, ScorePercentText(share), centre.x(), centre.y() + 10);
}

}  // namespace trivia

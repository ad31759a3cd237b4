#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <vector>

namespace artwork::paint {

QColor mix(const QColor& a, const QColor& b, qreal t) {
    const QColor x = a.toRgb();
    const QColor y = b.toRgb();
    return QColor::fromRgbF(
        x.redF() + (y.redF() - x.redF()) * t, x.greenF() + (y.greenF() - x.greenF()) * t,
        x.blueF() + (y.blueF() - x.blueF()) * t, x.alphaF() + (y.alphaF() - x.alphaF()) * t);
}

QColor lighter(const QColor& color, qreal amount) {
    QColor white(255, 255, 255, color.alpha());
    return mix(color, white, amount);
}

QColor darker(const QColor& color, qreal amount) {
    QColor black(0, 0, 0, color.alpha());
    return mix(color, black, amount);
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

qreal luminance(const QColor& color) {
    const QColor c = color.toRgb();
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    return roundedRect(rect, radius, radius);
}

QPainterPath roundedRect(const QRectF& rect, qreal rx, qreal ry) {
    QPainterPath path;
    path.addRoundedRect(rect, rx, ry);
    return path;
}

QBrush vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QBrush body(const QRectF& rect, const QColor& base) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, lighter(base, 0.22));
    gradient.setColorAt(0.45, base);
    gradient.setColorAt(1, darker(base, 0.14));
    return gradient;
}

QBrush bodyAcross(const QRectF& rect, const QColor& base) {
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, lighter(base, 0.18));
    gradient.setColorAt(0.5, base);
    gradient.setColorAt(1, darker(base, 0.18));
    return gradient;
}

static QColor edgeOf(const QColor& base) {
    const qreal l = luminance(base);
    return l < 0.25 ? withAlpha(lighter(base, 0.35), 200) : withAlpha(darker(base, 0.38), 190);
}

void fill(QPainter& painter, const QPainterPath& shape, const QBrush& brush, const QColor& base) {
    painter.save();
    painter.setPen(QPen(edgeOf(base), 0.9));
    painter.setBrush(brush);
    painter.drawPath(shape);
    painter.restore();
}

void fill(QPainter& painter, const QRectF& rect, qreal radius, const QBrush& brush,
          const QColor& base) {
    fill(painter, roundedRect(rect, radius), brush, base);
}

void rim(QPainter& painter, const QPainterPath& shape, const QColor& base) {
    painter.save();
    painter.setClipPath(shape);
    const QRectF r = shape.boundingRect();
    QLinearGradient gradient(r.topLeft(), r.topLeft() + QPointF(0, 3));
    gradient.setColorAt(0, withAlpha(lighter(base, 0.7), 170));
    gradient.setColorAt(1, withAlpha(lighter(base, 0.7), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(r.adjusted(0, 0, 0, -(r.height() - 3)));
    painter.restore();
}

std::pair<QColor, QColor> wallpaperColours(quint32 seed) {
    static const std::pair<QColor, QColor> pairs[] = {
        {QColor(0x2b, 0x5f, 0xd9), QColor(0x9b, 0x4d, 0xe0)},
        {QColor(0x0e, 0x8f, 0xa8), QColor(0x2d, 0x4f, 0xc9)},
        {QColor(0xf0, 0x7a, 0x3a), QColor(0xd9, 0x3f, 0x8e)},
        {QColor(0x23, 0xa0, 0x6a), QColor(0x1c, 0x6f, 0xb5)},
        {QColor(0x4a, 0x3c, 0xc9), QColor(0xe0, 0x5a, 0x9a)},
        {QColor(0xf2, 0xb1, 0x3c), QColor(0xe0, 0x56, 0x3a)},
        {QColor(0x1f, 0x3a, 0x8c), QColor(0x33, 0xa1, 0xd8)},
        {QColor(0x7b, 0x2f, 0xbf), QColor(0x2f, 0x9b, 0xd6)},
    };
    return pairs[seed % std::size(pairs)];
}

void screen(QPainter& painter, const QPainterPath& shape, quint32 seed) {
    const QRectF r = shape.boundingRect();
    const auto [from, to] = wallpaperColours(seed);
    painter.save();
    painter.setClipPath(shape);
    QLinearGradient base(r.topLeft(), r.bottomRight());
    base.setColorAt(0, from);
    base.setColorAt(1, to);
    painter.fillRect(r, base);
    // Two soft hills of light across the lower half.
    painter.setPen(Qt::NoPen);
    const bool flip = (seed >> 8) & 1;
    QPainterPath hill;
    hill.moveTo(r.left(), r.top() + r.height() * 0.72);
    hill.cubicTo(r.left() + r.width() * (flip ? 0.55 : 0.3), r.top() + r.height() * 0.35,
                 r.left() + r.width() * 0.7, r.top() + r.height() * 0.95, r.right(),
                 r.top() + r.height() * 0.55);
    hill.lineTo(r.bottomRight());
    hill.lineTo(r.bottomLeft());
    hill.closeSubpath();
    painter.setBrush(withAlpha(lighter(to, 0.45), 110));
    painter.drawPath(hill);
    painter.setBrush(withAlpha(darker(from, 0.25), 90));
    painter.drawPath(hill.translated(0, r.height() * 0.16));
    // Glass sheen.
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 10));
    sheen.setColorAt(0.46, QColor(255, 255, 255, 0));
    painter.fillRect(r, sheen);
    painter.restore();
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 110), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void screen(QPainter& painter, const QRectF& rect, qreal radius, quint32 seed) {
    screen(painter, roundedRect(rect, radius), seed);
}

void tubeScreen(QPainter& painter, const QRectF& rect, qreal radius, quint32 seed) {
    const QPainterPath shape = roundedRect(rect, radius);
    const auto [from, to] = wallpaperColours(seed);
    painter.save();
    painter.setClipPath(shape);
    QRadialGradient glow(rect.center() - QPointF(rect.width() * 0.15, rect.height() * 0.2),
                         rect.width() * 0.9);
    glow.setColorAt(0, lighter(mix(from, to, 0.3), 0.15));
    glow.setColorAt(1, darker(mix(from, to, 0.6), 0.35));
    painter.fillRect(rect, glow);
    // A desktop's menu bar and a window.
    const qreal u = rect.width() / 20;
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), u * 1.3),
                     QColor(255, 255, 255, 200));
    const QRectF window(rect.left() + u * 3, rect.top() + u * 4, rect.width() * 0.5,
                        rect.height() * 0.45);
    painter.fillRect(window, QColor(255, 255, 255, 215));
    painter.fillRect(QRectF(window.left(), window.top(), window.width(), u * 1.2),
                     QColor(0, 0, 0, 50));
    QRadialGradient bulge(rect.topLeft() + QPointF(rect.width() * 0.3, rect.height() * 0.25),
                          rect.width() * 0.8);
    bulge.setColorAt(0, QColor(255, 255, 255, 70));
    bulge.setColorAt(0.5, QColor(255, 255, 255, 10));
    bulge.setColorAt(1, QColor(0, 0, 0, 60));
    painter.fillRect(rect, bulge);
    painter.restore();
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
    painter.drawPath(shape);
    painter.restore();
}

void lcd(QPainter& painter, const QRectF& rect, qreal radius, const QColor& tint) {
    const QPainterPath shape = roundedRect(rect, radius);
    painter.save();
    painter.setPen(QPen(darker(tint, 0.5), 0.7));
    painter.setBrush(vertical(rect, lighter(tint, 0.12), darker(tint, 0.1)));
    painter.drawPath(shape);
    painter.setClipPath(shape);
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    painter.fillRect(rect, sheen);
    painter.restore();
}

void lens(QPainter& painter, const QPointF& centre, qreal radius, const QColor& rimColour) {
    painter.save();
    painter.setPen(QPen(darker(rimColour, 0.4), 0.8));
    QRadialGradient ring(centre, radius);
    ring.setColorAt(0.7, darker(rimColour, 0.1));
    ring.setColorAt(1, lighter(rimColour, 0.3));
    painter.setBrush(ring);
    painter.drawEllipse(centre, radius, radius);
    QRadialGradient glass(centre - QPointF(radius * 0.25, radius * 0.25), radius * 0.8);
    glass.setColorAt(0, QColor(0x5a, 0x6e, 0x9a));
    glass.setColorAt(0.5, QColor(0x16, 0x1b, 0x2c));
    glass.setColorAt(1, QColor(0x05, 0x06, 0x0a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glass);
    painter.drawEllipse(centre, radius * 0.72, radius * 0.72);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(centre - QPointF(radius * 0.28, radius * 0.28), radius * 0.16,
                        radius * 0.16);
    painter.restore();
}

void dot(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, lighter(colour, 0.5));
    glow.setColorAt(1, colour);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void perforation(QPainter& painter, const QRectF& area, qreal pitch, qreal hole,
                 const QColor& colour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    int row = 0;
    for (qreal y = area.top() + pitch / 2; y < area.bottom(); y += pitch, ++row) {
        const qreal shift = (row % 2) ? pitch / 2 : 0;
        for (qreal x = area.left() + pitch / 2 + shift; x < area.right(); x += pitch) {
            painter.drawEllipse(QPointF(x, y), hole, hole);
        }
    }
    painter.restore();
}

static void boxBlurLine(std::vector<float>& line, std::vector<float>& scratch, int radius) {
    const int n = int(line.size());
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        sum += line[std::clamp(i, 0, n - 1)];
    }
    for (int i = 0; i < n; ++i) {
        scratch[i] = sum * scale;
        sum += line[std::min(i + radius + 1, n - 1)] - line[std::max(i - radius, 0)];
    }
    line.swap(scratch);
}

QImage blurred(const QImage& image, int radius) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = source.width();
    const int h = source.height();
    std::vector<float> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            alpha[size_t(y) * w + x] = float(qAlpha(row[x]));
        }
    }
    if (radius > 0) {
        std::vector<float> line;
        std::vector<float> scratch;
        for (int pass = 0; pass < 3; ++pass) {
            line.resize(w);
            scratch.resize(w);
            for (int y = 0; y < h; ++y) {
                std::copy_n(alpha.begin() + ptrdiff_t(y) * w, w, line.begin());
                boxBlurLine(line, scratch, radius);
                std::copy_n(line.begin(), w, alpha.begin() + ptrdiff_t(y) * w);
            }
            line.resize(h);
            scratch.resize(h);
            for (int x = 0; x < w; ++x) {
                for (int y = 0; y < h; ++y) {
                    line[y] = alpha[size_t(y) * w + x];
                }
                boxBlurLine(line, scratch, radius);
                for (int y = 0; y < h; ++y) {
                    alpha[size_t(y) * w + x] = line[y];
                }
            }
        }
    }
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = std::clamp(int(alpha[size_t(y) * w + x] + 0.5f), 0, 255);
            row[x] = qRgba(0, 0, 0, a);
        }
    }
    return result;
}

QImage withShadow(const QImage& art, qreal blur, qreal offsetY, qreal opacity) {
    const QImage shadow = blurred(art, std::max(1, int(blur + 0.5)));
    QImage result(art.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawImage(QPointF(0, offsetY), shadow);
    painter.setOpacity(1);
    painter.drawImage(0, 0, art);
    return result;
}

}  // namespace artwork::paint

#include "InterfaceArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include "DeviceClassifier.h"
#include "DeviceRenderer.h"
#include "Paint.h"

namespace artwork {
namespace {

using namespace paint;

const QColor kMidnight(0x17, 0x22, 0x5c);
const QColor kViolet(0x6c, 0x3c, 0xd0);
const QColor kSky(0x3a, 0x9b, 0xf4);

// One catalog card of the icon, fanned out by an angle.
void card(QPainter& p, qreal angle, const QColor& colour, qreal lift) {
    p.save();
    p.translate(64, 100);
    p.rotate(angle);
    p.translate(-64, -100);
    const QRectF r(34, 26 - lift, 60, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(r.translated(0, 2), 8, 8);
    p.setBrush(vertical(r, lighter(colour, 0.2), colour));
    p.drawRoundedRect(r, 8, 8);
    p.restore();
}

void drawIconArt(QPainter& p) {
    const QRectF tile(8, 8, 112, 112);
    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0, kSky);
    g.setColorAt(0.45, kViolet);
    g.setColorAt(1, kMidnight);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tile, 26, 26);
    QRadialGradient glow(QPointF(40, 30), 70);
    glow.setColorAt(0, QColor(255, 255, 255, 80));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawRoundedRect(tile, 26, 26);
    card(p, -14, QColor(0xff, 0x9f, 0x43), 0);
    card(p, 10, QColor(0x4c, 0xd9, 0x84), 0);
    // The front card: a white page with a computer on it and two lines of text.
    const QRectF front(32, 22, 64, 80);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(front.translated(0, 3), 9, 9);
    p.setBrush(vertical(front, QColor(255, 255, 255), QColor(0xe9, 0xec, 0xf4)));
    p.drawRoundedRect(front, 9, 9);
    const QRectF screenRect(42, 32, 44, 30);
    p.setBrush(QColor(0xd9, 0xdc, 0xe2));
    p.drawRoundedRect(screenRect.adjusted(-2.5, -2.5, 2.5, 7), 4, 4);
    screen(p, screenRect, 2, 4);
    p.setBrush(QColor(0xb9, 0xbd, 0xc6));
    p.drawRect(QRectF(60, 69, 8, 5));
    p.drawRoundedRect(QRectF(54, 73, 20, 2.6), 1.3, 1.3);
    p.setBrush(QColor(0x6c, 0x3c, 0xd0, 200));
    p.drawRoundedRect(QRectF(42, 82, 44, 4.5), 2.2, 2.2);
    p.setBrush(QColor(0x9a, 0xa3, 0xb8));
    p.drawRoundedRect(QRectF(42, 90, 30, 3.5), 1.7, 1.7);
}

QImage renderLogo(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient halo(QPointF(pixels / 2.0, pixels / 2.0), pixels / 2.0);
    halo.setColorAt(0, QColor(0x8a, 0x6c, 0xf0, 90));
    halo.setColorAt(0.6, QColor(0x3a, 0x9b, 0xf4, 40));
    halo.setColorAt(1, QColor(0x3a, 0x9b, 0xf4, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QRectF(0, 0, pixels, pixels));
    const int icon = pixels * 3 / 4;
    p.drawImage(QPointF((pixels - icon) / 2.0, (pixels - icon) / 2.0), renderApplicationIcon(icon));
    return image;
}

QImage renderAboutBackground(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), size);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x1d, 0x24, 0x4f));
    g.setColorAt(0.55, QColor(0x2a, 0x1c, 0x52));
    g.setColorAt(1, QColor(0x10, 0x12, 0x26));
    p.fillRect(r, g);
    QRadialGradient glow(QPointF(r.width() * 0.2, r.height() * 0.35), r.width() * 0.45);
    glow.setColorAt(0, QColor(0x5b, 0x8d, 0xf0, 90));
    glow.setColorAt(1, QColor(0x5b, 0x8d, 0xf0, 0));
    p.fillRect(r, glow);
    QRadialGradient warm(QPointF(r.width() * 0.85, r.height() * 0.9), r.width() * 0.4);
    warm.setColorAt(0, QColor(0xc0, 0x5c, 0xd8, 70));
    warm.setColorAt(1, QColor(0xc0, 0x5c, 0xd8, 0));
    p.fillRect(r, warm);
    // A fine woven texture.
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (qreal x = -r.height(); x < r.width(); x += 6) {
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    }
    p.setPen(QPen(QColor(0, 0, 0, 18), 1));
    for (qreal x = 0; x < r.width() + r.height(); x += 6) {
        p.drawLine(QPointF(x, r.bottom()), QPointF(x - r.height(), r.top()));
    }
    return image;
}

// The edition's picture: a dark monolith before a nebula.
QImage renderNebulith(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    p.fillRect(image.rect(), QColor(0x05, 0x06, 0x12));
    const struct {
        qreal x, y, r;
        QColor colour;
    } clouds[] = {
        {0.3, 0.4, 0.5, QColor(0x7a, 0x3c, 0xd8, 120)},
        {0.65, 0.35, 0.45, QColor(0x2c, 0x9c, 0xd8, 110)},
        {0.55, 0.7, 0.4, QColor(0xe0, 0x58, 0x9a, 90)},
        {0.8, 0.65, 0.3, QColor(0x3c, 0xd8, 0xb0, 60)},
    };
    for (const auto& cloud : clouds) {
        QRadialGradient g(QPointF(w * cloud.x, h * cloud.y), w * cloud.r);
        g.setColorAt(0, cloud.colour);
        g.setColorAt(1, withAlpha(cloud.colour, 0));
        p.fillRect(image.rect(), g);
    }
    QRandomGenerator stars(1138);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        const QPointF at(stars.bounded(w), stars.bounded(h));
        const qreal radius = 0.3 + stars.bounded(1.0) * (i % 17 == 0 ? 1.6 : 0.7);
        p.setBrush(QColor(255, 255, 255, 90 + stars.bounded(160)));
        p.drawEllipse(at, radius, radius);
    }
    // The monolith and the light along its edge.
    const QRectF slab(w * 0.44, h * 0.2, w * 0.12, h * 0.72);
    QLinearGradient stone(slab.topLeft(), slab.topRight());
    stone.setColorAt(0, QColor(0x1a, 0x1b, 0x22));
    stone.setColorAt(0.1, QColor(0x0a, 0x0a, 0x0e));
    stone.setColorAt(1, QColor(0x02, 0x02, 0x04));
    p.setBrush(stone);
    p.drawRect(slab);
    p.fillRect(QRectF(slab.left(), slab.top(), 1.5, slab.height()), QColor(0xb8, 0xa8, 0xff, 150));
    QLinearGradient ground(QPointF(0, h * 0.9), QPointF(0, h));
    ground.setColorAt(0, QColor(0x10, 0x0c, 0x1c));
    ground.setColorAt(1, QColor(0x04, 0x04, 0x08));
    p.fillRect(QRectF(0, h * 0.9, w, h * 0.1), ground);
    return image;
}

}  // namespace

QImage renderApplicationIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixels / 128.0, pixels / 128.0);
        drawIconArt(p);
    }
    return pixels >= 32 ? withShadow(image, pixels * 0.02, pixels * 0.012, 0.35) : image;
}

QList<NamedPicture> interfacePictures() {
    return {
        {"VellotrixIconLarge.png", renderApplicationIcon(256)},
        {"VellotrixIconHuge.png", renderApplicationIcon(512)},
        {"Vellotrix_with_Background.png", renderLogo(512)},
        {"AboutTexturedBackground.png", renderAboutBackground(QSize(1200, 680))},
        {"Nebulith.png", renderNebulith(QSize(480, 320))},
    };
}

QList<int> applicationIconSizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256, 512};
}

}  // namespace artwork

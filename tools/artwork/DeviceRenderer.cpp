#include "DeviceRenderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "DeviceArt.h"
#include "Paint.h"

namespace artwork {

void drawDevice(QPainter& painter, const DeviceSpec& spec) {
    switch (spec.kind) {
        case DeviceKind::Desktop:
            return drawDesktop(painter, spec);
        case DeviceKind::AllInOne:
            return drawAllInOne(painter, spec);
        case DeviceKind::Notebook:
            return drawNotebook(painter, spec);
        case DeviceKind::Tower:
            return drawTower(painter, spec);
        case DeviceKind::Compact:
            return drawCompact(painter, spec);
        case DeviceKind::Phone:
            return drawPhone(painter, spec);
        case DeviceKind::Tablet:
            return drawTablet(painter, spec);
        case DeviceKind::Watch:
            return drawWatch(painter, spec);
        case DeviceKind::MusicPlayer:
            return drawMusicPlayer(painter, spec);
        case DeviceKind::Display:
            return drawDisplay(painter, spec);
        case DeviceKind::Printer:
            return drawPrinter(painter, spec);
        case DeviceKind::Scanner:
            return drawScanner(painter, spec);
        case DeviceKind::Camera:
            return drawCamera(painter, spec);
        case DeviceKind::Speaker:
            return drawSpeaker(painter, spec);
        case DeviceKind::KeyboardMouse:
            return drawKeyboardMouse(painter, spec);
        case DeviceKind::BaseStation:
            return drawBaseStation(painter, spec);
        case DeviceKind::Modem:
            return drawModem(painter, spec);
        case DeviceKind::Storage:
            return drawStorage(painter, spec);
        case DeviceKind::Component:
            return drawComponent(painter, spec);
        case DeviceKind::SoftwareBox:
            return drawSoftware(painter, spec);
        case DeviceKind::Headset:
            return drawHeadset(painter, spec);
        case DeviceKind::TvBox:
            return drawTvBox(painter, spec);
        case DeviceKind::HomeHub:
            return drawHomeHub(painter, spec);
    }
}

QImage renderIcon(const DeviceSpec& spec, int pixels) {
    QImage art(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Room for the shadow: the device keeps 94 % of the square, a little above centre.
        painter.translate(pixels * 0.03, pixels * 0.01);
        painter.scale(pixels / 128.0 * 0.94, pixels / 128.0 * 0.94);
        drawDevice(painter, spec);
    }
    return paint::withShadow(art, pixels * 0.022, pixels * 0.018, 0.38);
}

QImage renderPhoto(const DeviceSpec& spec, const QSize& pixels) {
    const qreal w = pixels.width();
    const qreal h = pixels.height();
    QImage photo(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = int(std::min(w, h) * 0.9);
    const QPointF origin((w - side) / 2, h * 0.97 - side);
    // The devices stand about 80 % down their square.
    const qreal floorY = origin.y() + side * 0.8;
    // A studio backdrop lit from above, falling to a soft floor behind the device. It
    // changes only from row to row, which keeps the files small.
    const auto [from, to] = paint::wallpaperColours(spec.seed);
    const QColor tint = paint::mix(QColor(0xee, 0xf0, 0xf3), from, 0.05);
    const qreal horizon = (floorY - side * 0.14) / h;
    QLinearGradient backdrop(QPointF(0, 0), QPointF(0, h));
    backdrop.setColorAt(0, paint::lighter(tint, 0.75));
    backdrop.setColorAt(horizon, tint);
    backdrop.setColorAt(horizon + 0.02, paint::darker(tint, 0.03));
    backdrop.setColorAt(1, paint::darker(tint, 0.1));
    painter.fillRect(photo.rect(), backdrop);
    QRadialGradient contact(QPointF(w / 2, floorY), side * 0.42);
    contact.setColorAt(0, QColor(0, 0, 0, 50));
    contact.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(w / 2, floorY);
    painter.scale(1, 0.12);
    painter.translate(-w / 2, -floorY);
    painter.setPen(Qt::NoPen);
    painter.setBrush(contact);
    painter.drawEllipse(QPointF(w / 2, floorY), side * 0.42, side * 0.42);
    painter.restore();
    painter.drawImage(origin, renderIcon(spec, side));
    return photo;
}

}  // namespace artwork

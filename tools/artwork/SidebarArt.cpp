#include "SidebarArt.h"

#include <QLinearGradient>
#include <QPainter>

#include "DeviceClassifier.h"
#include "DeviceRenderer.h"
#include "Paint.h"
#include "StatusArt.h"
#include "SymbolPaths.h"

namespace artwork {
namespace {

using namespace paint;

struct TileEntry {
    const char* name;
    const char* glyph;
    QColor colour;
    int normal;   // pixel size of the normal picture, 0 when there is none
    int doubled;  // pixel size of the double-density picture
    const char* doubledName;
};

const TileEntry kTiles[] = {
    {"VXSBAllModels", "glyph.grid", QColor(0x58, 0x56, 0xd6), 18, 36, "VXSBAllModels2x"},
    {"VXSBCurrentModels", "glyph.sparkles", QColor(0x34, 0xc7, 0x59), 18, 36,
     "VXSBCurrentModels2x"},
    {"VXSBHistory", "glyph.clock", QColor(0xff, 0x95, 0x00), 18, 36, "VXSBHistory2x"},
    {"VXSBTimeline", "glyph.timeline", QColor(0xaf, 0x52, 0xde), 18, 36, "VXSBTimeline2x"},
    {"VXSBTimelineYears", "calendar", QColor(0xff, 0x2d, 0x55), 18, 36, "VXSBTimelineYears2x"},
    {"VXSBDesktops", "desktopcomputer", QColor(0x00, 0x7a, 0xff), 18, 36, "VXSBDesktops2x"},
    {"VXSBNotebooks", "glyph.laptop", QColor(0x30, 0xb0, 0xc7), 18, 36, "VXSBNotebooks2x"},
    {"VXSBDevices", "glyph.devices", QColor(0xff, 0x6b, 0x3d), 18, 36, "VXSBDevices2x"},
    {"VXSBDisplays", "glyph.display", QColor(0x32, 0xad, 0xe6), 18, 36, "VXSBDisplays2x"},
    {"VXSBServers", "glyph.server", QColor(0x6e, 0x6e, 0x73), 18, 36, "VXSBServers2x"},
    {"VXSBSoftware", "opticaldisc", QColor(0x00, 0xb4, 0xa8), 18, 36, "VXSBSoftware2x"},
    {"MMSBArchive", "ArchiveTemplate", QColor(0xa2, 0x84, 0x5e), 18, 36, "MMSBArchive@2x"},
    {"SpecificationEntry", "glyph.list", QColor(0x00, 0x7a, 0xff), 16, 32, "SpecificationEntry2x"},
    {"ContactCard", "person.text.rectangle", QColor(0x8e, 0x8e, 0x93), 18, 36, "ContactCard2x"},
    {nullptr, "glyph.globe", QColor(0x0a, 0x84, 0xff), 0, 32, "LinkWeb2x"},
};

QImage renderDocument(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 32.0, pixels / 32.0);
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(19, 3);
    page.lineTo(26, 10);
    page.lineTo(26, 27);
    page.quadTo(26, 29, 24, 29);
    page.lineTo(8, 29);
    page.quadTo(6, 29, 6, 27);
    page.lineTo(6, 5);
    page.quadTo(6, 3, 7, 3);
    fill(p, page, vertical(QRectF(6, 3, 20, 26), QColor(255, 255, 255), QColor(0xee, 0xef, 0xf2)),
         QColor(0xc8, 0xca, 0xd0));
    QPainterPath fold;
    fold.moveTo(19, 3);
    fold.lineTo(19, 8.5);
    fold.quadTo(19, 10, 20.5, 10);
    fold.lineTo(26, 10);
    fold.closeSubpath();
    fill(p, fold, QBrush(QColor(0xd8, 0xdb, 0xe2)), QColor(0xc8, 0xca, 0xd0));
    p.setPen(QPen(QColor(0x9a, 0xa4, 0xb4), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal y = 14 + i * 3;
        p.drawLine(QPointF(10, y), QPointF(i % 2 ? 18 : 22, y));
    }
    return image;
}

QImage renderFolder(int pixels, bool smart) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(pixels / 128.0, pixels / 128.0);
        const QColor back(0x2f, 0x8a, 0xe8);
        const QColor front(0x5a, 0xb4, 0xf8);
        QPainterPath tab;
        tab.moveTo(10, 28);
        tab.quadTo(10, 20, 18, 20);
        tab.lineTo(46, 20);
        tab.quadTo(52, 20, 55, 25);
        tab.lineTo(58, 29);
        tab.lineTo(110, 29);
        tab.quadTo(118, 29, 118, 37);
        tab.lineTo(118, 100);
        tab.lineTo(10, 100);
        tab.closeSubpath();
        fill(p, tab, vertical(tab.boundingRect(), darker(back, 0.05), darker(back, 0.2)), back);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(QRectF(16, 34, 96, 30), 3, 3);
        const QRectF body(8, 40, 112, 70);
        QLinearGradient g(body.topLeft(), body.bottomLeft());
        g.setColorAt(0, lighter(front, 0.25));
        g.setColorAt(1, front);
        fill(p, roundedRect(body, 8), g, front);
        rim(p, roundedRect(body, 8), front);
        if (smart) {
            const QPainterPath gear = symbols::path("gear");
            QTransform t;
            t.translate(64 - 20, 75 - 20);
            t.scale(40 / 24.0, 40 / 24.0);
            p.setBrush(withAlpha(darker(front, 0.35), 200));
            p.drawPath(t.map(gear));
        }
    }
    return withShadow(image, pixels * 0.02, pixels * 0.015, 0.3);
}

QImage renderComputer(int pixels) {
    DeviceSpec spec;
    spec.kind = DeviceKind::AllInOne;
    spec.variant = "aluminium";
    spec.body = QColor(0xd5, 0xd7, 0xdb);
    spec.seed = 3;
    return renderIcon(spec, pixels);
}

}  // namespace

QImage renderTile(const QString& glyph, const QColor& colour, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = pixels / 18.0;
    const QRectF tile(inset, inset, pixels - 2 * inset, pixels - 2 * inset);
    const qreal radius = tile.width() * 0.24;
    p.setPen(QPen(darker(colour, 0.2), std::max(0.5, pixels / 36.0)));
    p.setBrush(vertical(tile, lighter(colour, 0.18), darker(colour, 0.06)));
    p.drawRoundedRect(tile, radius, radius);
    const qreal glyphSize = tile.width() * 0.7;
    QTransform t;
    t.translate(tile.center().x() - glyphSize / 2, tile.center().y() - glyphSize / 2);
    t.scale(glyphSize / 24, glyphSize / 24);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(t.map(symbols::path(glyph)));
    return image;
}

QList<NamedPicture> sidebarPictures() {
    QList<NamedPicture> pictures;
    for (const TileEntry& entry : kTiles) {
        if (entry.normal > 0) {
            pictures.append({QString::fromLatin1(entry.name) + ".png",
                             renderTile(entry.glyph, entry.colour, entry.normal)});
        }
        pictures.append({QString::fromLatin1(entry.doubledName) + ".png",
                         renderTile(entry.glyph, entry.colour, entry.doubled)});
    }
    pictures.append({"LinkDocument2x.png", renderDocument(32)});
    for (const QString& status :
         {QStringLiteral("Supported"), QStringLiteral("Vintage"), QStringLiteral("Obsolete")}) {
        pictures.append({status + ".png", renderStatus(status, 36)});
    }
    pictures.append({"SBIconFolder.png", renderFolder(128, false)});
    pictures.append({"SBIconSmartFolder.png", renderFolder(128, true)});
    pictures.append({"SBIconThisMac.png", renderComputer(128)});
    return pictures;
}

}  // namespace artwork

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <optional>

#include "platform/Folders.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/ResourcePictures.h"
#include "store/Preferences.h"
#include "store/plistText.h"

namespace InterfaceMethods {
namespace {

struct IconSize {
    int side;  // in points; the picture has twice as many pixels
    const char* folder;
};

constexpr IconSize largeIcon{40, "Models128"};
constexpr IconSize smallIcon{16, "Models32"};

bool largeIconsChosen() {
    return plistText::EqualsIgnoringCase(
        store::preferences().string(QStringLiteral("ModelIconPreviewSize"),
                                    QStringLiteral("Large")),
        QStringLiteral("Large"));
}

// An icon name comes from the catalog: it must name a file inside its folder.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QStringLiteral(".."));
}

// The icon file drawn, smoothly, into a transparent square of 2 × side pixels shown at side
// points; nothing when the file is missing or no picture.
std::optional<QPixmap> drawnIcon(const QString& iconName, const IconSize& size) {
    if (!isPlainFileName(iconName)) {
        return std::nullopt;
    }
    const QString file = QDir(platform::Folders::resources())
                             .filePath(QStringLiteral("Images/") + QLatin1String(size.folder) +
                                       QLatin1Char('/') + iconName);
    if (!QFileInfo(file).isFile()) {
        return std::nullopt;
    }
    const QImage source(file);
    if (source.isNull()) {
        return std::nullopt;
    }
    QImage square(2 * size.side, 2 * size.side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.scale(2, 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, size.side, size.side), source);
    painter.end();
    QPixmap picture = QPixmap::fromImage(square);
    picture.setDevicePixelRatio(2);
    return picture;
}

}  // namespace

QPixmap VXGetModelPreviewIcon(const QString& iconName) {
    if (const std::optional<QPixmap> cached = InfoWindowMethods::ModelIconCache.find(iconName)) {
        return *cached;
    }
    const std::optional<QPixmap> picture =
        drawnIcon(iconName, largeIconsChosen() ? largeIcon : smallIcon);
    if (!picture) {
        return VellotrixIconLarge();
    }
    InfoWindowMethods::ModelIconCache.insert(iconName, *picture);
    return *picture;
}

QPixmap VXGetModelPreviewIconLarge(const QString& iconName) {
    if (largeIconsChosen()) {
        if (const std::optional<QPixmap> cached =
                InfoWindowMethods::ModelIconCache.find(iconName)) {
            return *cached;
        }
    }
    const std::optional<QPixmap> picture = drawnIcon(iconName, largeIcon);
    if (!picture) {
        return VellotrixIconLarge();
    }
    if (largeIconsChosen()) {
        InfoWindowMethods::ModelIconCache.insert(iconName, *picture);
    }
    return *picture;
}

}  // namespace InterfaceMethods

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <array>
#include <optional>

#include "platform/Folders.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/ModelIconPrefetch.h"
#include "shell/ResourcePictures.h"
#include "store/Preferences.h"
#include "store/plistText.h"

namespace InterfaceMethods {
namespace {

constexpr int kLargeSide = 40;  // in points; the picture has twice as many pixels
constexpr int kSmallSide = 16;

struct ReadyMadeSize {
    int pixels;
    const char* folder;
};

constexpr std::array<ReadyMadeSize, 3> kReadyMadeSizes{
    {{32, "Models32"}, {64, "Models64"}, {128, "Models128"}}};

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

// The icon's file in the ready-made size nearest the picture's pixels; a larger one wins a
// tie. Empty when no size has the file.
QString nearestIconFile(const QString& iconName, int pixels) {
    std::array<ReadyMadeSize, 3> sizes = kReadyMadeSizes;
    std::stable_sort(sizes.begin(), sizes.end(), [pixels](const auto& a, const auto& b) {
        const int da = std::abs(a.pixels - pixels);
        const int db = std::abs(b.pixels - pixels);
        return da != db ? da < db : a.pixels > b.pixels;
    });
    const QDir images(QDir(platform::Folders::resources()).filePath(QStringLiteral("Images")));
    for (const ReadyMadeSize& size : sizes) {
        const QString file = images.filePath(QLatin1String(size.folder) + u'/' + iconName);
        if (QFileInfo(file).isFile()) {
            return file;
        }
    }
    return {};
}

// The decoded image already has its ratio: the picture shares its pixels, no copy made.
QPixmap pictureOf(QImage image) {
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

int ModelIconSide() {
    return largeIconsChosen() ? kLargeSide : kSmallSide;
}

// The icon file drawn, smoothly, into a transparent square of 2 × side pixels at a device
// pixel ratio of 2; a file of that size already is taken as it is. A null image when the
// file is missing or no picture.
QImage DecodeModelIcon(const QString& iconName, int side) {
    if (!isPlainFileName(iconName)) {
        return {};
    }
    const int pixels = 2 * side;
    const QString file = nearestIconFile(iconName, pixels);
    if (file.isEmpty()) {
        return {};
    }
    QImage source(file);
    if (source.isNull()) {
        return {};
    }
    if (source.width() == pixels && source.height() == pixels) {
        QImage converted = std::move(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        converted.setDevicePixelRatio(2);
        return converted;
    }
    QImage square(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    square.setDevicePixelRatio(2);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, side, side), source);
    painter.end();
    return square;
}

QPixmap VXGetModelPreviewIcon(const QString& iconName) {
    PictureCache& cache = InfoWindowMethods::ModelIconCache;
    if (const std::optional<QPixmap> cached = cache.find(iconName)) {
        return *cached;
    }
    if (cache.isMissing(iconName)) {
        return VellotrixIconLarge();
    }
    const int side = ModelIconSide();
    std::optional<QImage> decoded = modelIconPrefetch().take(iconName, side);
    QImage image = decoded ? *std::move(decoded) : DecodeModelIcon(iconName, side);
    if (image.isNull()) {
        cache.insertMissing(iconName);
        return VellotrixIconLarge();
    }
    const QPixmap picture = pictureOf(std::move(image));
    cache.insert(iconName, picture);
    return picture;
}

QPixmap VXGetModelPreviewIconLarge(const QString& iconName) {
    if (largeIconsChosen()) {
        return VXGetModelPreviewIcon(iconName);
    }
    QImage image = DecodeModelIcon(iconName, kLargeSide);
    return image.isNull() ? VellotrixIconLarge() : pictureOf(std::move(image));
}

}  // namespace InterfaceMethods

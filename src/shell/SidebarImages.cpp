#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>

#include "platform/Folders.h"
#include "shell/InterfaceMethods.h"

namespace InterfaceMethods {
namespace {

struct SystemImage {
    const char* imageName;
    const char* file;
    QStyle::StandardPixmap fallback;
};

constexpr SystemImage systemImages[] = {
    {"NSImageNameFolder", "SBIconFolder.png", QStyle::SP_DirIcon},
    {"NSImageNameFolderSmart", "SBIconSmartFolder.png", QStyle::SP_DirIcon},
    {"NSImageNameComputer", "SBIconThisMac.png", QStyle::SP_ComputerIcon},
};

QIcon resourceImage(const QString& imageName) {
    for (const SystemImage& image : systemImages) {
        if (imageName != QLatin1String(image.imageName)) {
            continue;
        }
        const QString file = QDir(platform::Folders::resources()).filePath(image.file);
        if (QFileInfo(file).isFile()) {
            return QIcon(file);
        }
        return QApplication::style()->standardIcon(image.fallback);
    }
    return {};
}

SystemImageSource& imageSource() {
    static SystemImageSource source;
    return source;
}

// The picture of the named image at 64 × 64 points, with alpha.
QImage sidebarPicture(const QString& imageName) {
    const QIcon icon = imageSource() ? imageSource()(imageName) : resourceImage(imageName);
    const qreal ratio = qApp->devicePixelRatio();
    const QSize points(64, 64);
    QImage picture(points * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), points), icon.pixmap(points, ratio));
    return picture;
}

}  // namespace

void SetSystemImageSource(SystemImageSource source) {
    imageSource() = std::move(source);
}

void LoadSidebarImages() {
    SBIconFolder = sidebarPicture(QStringLiteral("NSImageNameFolder"));
    SBIconSmartFolder = sidebarPicture(QStringLiteral("NSImageNameFolderSmart"));
    SBIconThisMac = sidebarPicture(QStringLiteral("NSImageNameComputer"));
}

}  // namespace InterfaceMethods

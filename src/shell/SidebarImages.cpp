#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "shell/InterfaceMethods.h"

namespace InterfaceMethods {
namespace {

struct ThemeIcon {
    const char* imageName;
    const char* themeName;
    QStyle::StandardPixmap fallback;
};

constexpr ThemeIcon themeIcons[] = {
    {"NSImageNameFolder", "folder", QStyle::SP_DirIcon},
    {"NSImageNameFolderSmart", "folder-saved-search", QStyle::SP_DirIcon},
    {"NSImageNameComputer", "computer", QStyle::SP_ComputerIcon},
};

QIcon desktopImage(const QString& imageName) {
    for (const ThemeIcon& icon : themeIcons) {
        if (imageName == QLatin1String(icon.imageName)) {
            return QIcon::fromTheme(QLatin1String(icon.themeName),
                                    QApplication::style()->standardIcon(icon.fallback));
        }
    }
    return {};
}

SystemImageSource& imageSource() {
    static SystemImageSource source;
    return source;
}

// The picture of the named image at 64 × 64 points, with alpha.
QImage sidebarPicture(const QString& imageName) {
    const QIcon icon = imageSource() ? imageSource()(imageName) : desktopImage(imageName);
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

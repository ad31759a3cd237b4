/*
 * Finds picture files under the Images folder, turns their paths into file URLs and image tags,
 * and reads a PNG's size from its first bytes without decoding the picture. PictureFile reports a
 * missing picture as an empty path, so callers test for that before building a tag.
 */
#include "specsheet/SheetPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include "platform/Folders.h"
#include "store/PlainFileName.h"

namespace specsheet {

QString ImagesFolder() {
    return platform::Folders::resources() + QStringLiteral("/Images");
}

QString PictureFile(const QString& folder, const QString& name) {
    // The name is tested before it is joined to the path, so a rejected name never reaches the
    // file system.
    if (!IsPlainFileName(name)) {
        return QString();
    }
    QString path = ImagesFolder();
    if (!folder.isEmpty()) {
        path += QLatin1Char('/') + folder;
    }
    path += QLatin1Char('/') + name;
    return QFileInfo(path).isFile() ? path : QString();
}

QString FileUrl(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
}

// The signature, then the IHDR chunk: its length, its type, width and height big-endian.
std::optional<QSize> PngPixelSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // 24 bytes reach exactly to the end of the height: 8 of signature, 4 of chunk length, 4 of
    // type at offset 12, then width at 16 and height at 20. A shorter file is refused by the size
    // test.
    const QByteArray header = file.read(24);
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    if (header.size() < 24 || !header.startsWith(kSignature) || header.mid(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const quint32 width = qFromBigEndian<quint32>(header.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(header.constData() + 20);
    // The limit, 1073741824, fits a signed 32-bit int, so the casts below cannot turn a huge
    // unsigned value negative.
    constexpr quint32 kLargest = 1U << 30;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) {
        return std::nullopt;
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QString SmallPictureTag(const QString& path) {
    return QStringLiteral("<img src=\"") + FileUrl(path) +
           QStringLiteral("\" width=\"16\" height=\"16\" class=\"imgFloatLeft\">");
}

}  // namespace specsheet

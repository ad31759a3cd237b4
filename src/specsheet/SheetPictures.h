#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace specsheet {

// The Images folder in Resources.
QString ImagesFolder();

// The picture file of that name in a folder of Images (empty: Images itself), or the empty
// text when the name is no plain file name or there is no such file.
QString PictureFile(const QString& folder, const QString& name);

// The file's absolute address as a file URL.
QString FileUrl(const QString& path);

// The pixel size in a PNG file's header; none for a file that is no PNG picture.
std::optional<QSize> PngPixelSize(const QString& path);

// The "<img ...>" of a 16 by 16 status or flag picture floated left of its text.
QString SmallPictureTag(const QString& path);

}  // namespace specsheet

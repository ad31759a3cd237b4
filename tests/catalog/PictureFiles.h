#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include "support/TestEnvironment.h"

namespace test {

// Points VELLOTRIX_RESOURCES at an empty Resources folder of the test and returns it.
inline QString emptyResources() {
    const QString folder = TestEnvironment::temporaryFolder() + "/Resources";
    QDir().mkpath(folder);
    qputenv("VELLOTRIX_RESOURCES", folder.toUtf8());
    return folder;
}

// Writes a PNG of the given width (and height 1), so that pictures tell their files apart.
inline void writePicture(const QString& path, int width) {
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(width, 1, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.save(path, "PNG");
}

}  // namespace test

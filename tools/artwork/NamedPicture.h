#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace artwork {

// A picture and the file name it ships under.
struct NamedPicture {
    QString fileName;
    QImage image;
};

}  // namespace artwork

#pragma once

#include <QImage>

#include "NamedPicture.h"

namespace artwork {

// The application icon at any size.
QImage renderApplicationIcon(int pixels);

// The named pictures of the windows: the large and huge application icons, the logo of
// the empty main window and the two pictures of the about boxes.
QList<NamedPicture> interfacePictures();

// The application icon in the sizes a Linux desktop asks for (16 to 512 pixels).
QList<int> applicationIconSizes();

}  // namespace artwork

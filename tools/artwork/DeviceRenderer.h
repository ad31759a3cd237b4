#pragma once

#include <QImage>
#include <QSize>

#include "DeviceClassifier.h"

namespace artwork {

// A model icon: the device on a transparent square of `pixels` with its soft shadow.
QImage renderIcon(const DeviceSpec& spec, int pixels);

// A model photograph: the device large on a soft studio backdrop.
QImage renderPhoto(const DeviceSpec& spec, const QSize& pixels);

}  // namespace artwork

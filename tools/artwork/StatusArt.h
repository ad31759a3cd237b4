#pragma once

#include <QImage>
#include <QStringList>

namespace artwork {

// The support-status values that always have a picture, whatever the catalog holds.
QStringList standardStatuses();

// A glossy status light: green, yellow, red, split for the mixed values, grey otherwise.
QImage renderStatus(const QString& status, int pixels);

}  // namespace artwork

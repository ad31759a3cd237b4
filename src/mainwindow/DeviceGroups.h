#pragma once

#include <QString>
#include <QStringList>

namespace mainwindow {

// The catalog category keys of a row of the sidebar's My Models "Categories" group
// ("Mac", "iPad", ...; letter case ignored), in listing order; none for any other text.
// Every hardware key is in exactly one group, no software key in any.
QStringList DeviceGroupKeys(const QString& group);

}  // namespace mainwindow

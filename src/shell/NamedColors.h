#pragma once

#include <QColor>
#include <QString>

namespace shell {

// A colour asked for by its system name ("systemRedColor", "labelColor", "greenColor" ...),
// with the value of the appearance in force now; ask again at every paint. Names are
// compared ignoring case. An unknown name gives opaque black.
QColor namedSystemColor(const QString& name);

}  // namespace shell

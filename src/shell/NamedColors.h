#pragma once

#include <QColor>
#include <QString>

namespace shell {

// The system's colours asked for by their names ("systemBlueColor", "labelColor",
// "separatorColor", ...; letter case ignored), in the light or the dark variant. Invalid
// for a name the table does not hold, so callers can fall back to colours of their own.
QColor namedColor(const QString& name, bool dark);
// The variant of the appearance in force now.
QColor namedColor(const QString& name);

}  // namespace shell

#pragma once

#include <QString>

namespace smartcategories {

// The format in which a dragged specification carries its key; its name travels as plain
// text, for other programs.
inline const QString SpecificationKeyFormat =
    QStringLiteral("application/x-vellotrix-specification-key");

}  // namespace smartcategories

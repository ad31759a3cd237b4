#pragma once

#include <QString>

namespace mainwindow {

// What the model area says when nothing was found: an empty category or view, and a search
// that matched no row.
inline const QString kNoModelsFound = QStringLiteral("No models found");

}  // namespace mainwindow

#pragma once

#include <QColor>
#include <QPalette>

namespace mainwindow {

// Whether the palette is a dark appearance.
bool isDarkAppearance(const QPalette& palette);
// The colour of the thin border lines around the content area.
QColor borderColor(const QPalette& palette);

}  // namespace mainwindow

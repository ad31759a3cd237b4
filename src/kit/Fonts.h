#pragma once

#include <QFont>

namespace kit {

// The system font at a size in points, where one point is one logical pixel, so that text
// fits the controls sized for it.
QFont systemFont(int points, bool bold = false);

}  // namespace kit

class QLabel;

namespace kit {

// Makes a one-line label's font smaller, a pixel at a time down to the minimum, until its
// text fits the label's width: labels sized for the system font of the original platform
// may be too narrow for the desktop's font.
void shrinkFontToFit(QLabel* label, int minimumPixels = 9);

}  // namespace kit

#pragma once

#include <QFont>

namespace kit {

// The system font at a size in points, where one point is one logical pixel, so that text
// fits the controls sized for it.
QFont systemFont(int points, bool bold = false);

}  // namespace kit

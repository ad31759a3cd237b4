#pragma once

#include <QPalette>

namespace shell {

// The program's own palettes for the forced light and dark appearances, shown with the
// Fusion style.
QPalette lightPalette();
QPalette darkPalette();

}  // namespace shell

#pragma once

namespace app {

// The product name: the application's name and the main window's title.
inline constexpr char kProductName[] = "Vellotrix";

}  // namespace app

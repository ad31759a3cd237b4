#pragma once

namespace platform {

// The system's font sizes in points for small and regular controls.
inline constexpr int SmallSystemFontSize = 11;
inline constexpr int RegularSystemFontSize = 13;

}  // namespace platform

#pragma once

namespace InfoWindowMethods {

// The years the Timeline lists, both included.
inline constexpr int TimelineYearStart = 1976;
inline constexpr int TimelineYearEnd = 2026;

}  // namespace InfoWindowMethods

#pragma once

#include <string_view>
#include <vector>

namespace seams {

// The names of the registry's slots whose windows are not built yet, so the program's
// wiring leaves them unset. A window's issue removes its names when it lands.
const std::vector<std::string_view>& notBuiltYet();

}  // namespace seams

#include "seams/NotBuiltYet.h"

namespace seams {

// One name a line, so that removals side by side merge cleanly.
const std::vector<std::string_view>& notBuiltYet() {
    static const std::vector<std::string_view> names = {};
    return names;
}

}  // namespace seams

#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"

namespace fuzz {

void fail(const char* what, const char* detail) {
    std::fprintf(stderr, "fuzz property failed: %s\n%s\n", what, detail);
    std::abort();
}

}  // namespace fuzz

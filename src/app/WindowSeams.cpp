#include "app/WindowSeams.h"

namespace app {

WindowSeams& windowSeams() {
    static WindowSeams seams;
    return seams;
}

}  // namespace app

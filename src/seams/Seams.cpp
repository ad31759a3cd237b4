#include "seams/Seams.h"

namespace seams {

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace seams

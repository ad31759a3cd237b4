#pragma once

#include <memory>

#include "store/plist.h"

namespace mymodels {

// The documents of the user-data store that the application object holds: the
// annotations document (App.resources), set by the start-up load.
struct UserDataHost {
    std::unique_ptr<plist> resources;
};

UserDataHost& userDataHost();

}  // namespace mymodels

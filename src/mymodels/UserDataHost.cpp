#include "mymodels/UserDataHost.h"

namespace mymodels {

UserDataHost& userDataHost() {
    static UserDataHost host;
    return host;
}

}  // namespace mymodels

#pragma once

namespace shell {

// Opens a system-information program when one is installed; false when none is.
bool openSystemInformation();

}  // namespace shell

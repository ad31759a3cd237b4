#pragma once

#include <functional>

namespace kit {
class Window;
}

namespace app {

// The main window's accessor: the open main window, or a new, hidden one. The program's
// entry installs it; without it ShowMainWindow shows a plain window titled with the
// product name.
inline std::function<kit::Window*()> MainWindowAccessor;

}  // namespace app

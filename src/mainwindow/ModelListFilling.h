#pragma once

namespace mainwindow {

// Installs the filling through which the sidebar's loads reach the open main window's
// model list (its population functions and list settings).
void ConnectModelListFilling();

}  // namespace mainwindow

#pragma once

namespace dialogs {

// Lets the application core open the Go To sheet, the feedback window, the about boxes and
// the benchmark results windows, and re-colour the open benchmark windows.
void ConnectToApplication();

}  // namespace dialogs

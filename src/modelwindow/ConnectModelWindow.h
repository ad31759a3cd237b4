#pragma once

namespace modelwindow {

// Lets the application core open model windows and show their pages again. The
// program's entry calls it once, before the event loop.
void ConnectToApplication();

}  // namespace modelwindow

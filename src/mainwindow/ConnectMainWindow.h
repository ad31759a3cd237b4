#pragma once

namespace mainwindow {

// Lets the application show this main window, and gives the main window what it calls
// of the application. The program's entry calls it once, before the event loop.
void ConnectToApplication();

}  // namespace mainwindow

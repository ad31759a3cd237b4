// Selection commands of the main window that are not built yet. Each does nothing;
// remove one here when its real definition lands.
#include "mainwindow/MainWindow.h"

void MainWindow::RemoveMyModelEntry(bool) {}

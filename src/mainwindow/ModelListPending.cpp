// Model-list handlers that the model list's own files do not define yet. Each does
// nothing; remove one here when its real definition lands.
#include "mainwindow/MainWindow.h"

bool MainWindow::mlist_MouseDown(const QMouseEvent&) {
    return false;
}

// Model-list handlers that the model list's own files do not define yet. Each does
// nothing; remove one here when its real definition lands.
#include "mainwindow/MainWindow.h"

void MainWindow::mlist_DoubleClick() {}
bool MainWindow::mlist_KeyDown(const QKeyEvent&) {
    return false;
}
void MainWindow::mlist_Open() {}
void MainWindow::mlist_Change() {}
bool MainWindow::mlist_MouseDown(const QMouseEvent&) {
    return false;
}
bool MainWindow::mlist_SortColumn(int) {
    return false;
}
void MainWindow::PushButton1_Action() {}
void MainWindow::ClearSearch_Action() {}
void MainWindow::SearchStart(const QString&) {}

// Sidebar handlers that the sidebar's own files do not define yet. Each does nothing;
// remove one here when its real definition lands.
#include "mainwindow/MainWindow.h"

void MainWindow::SidebarBackground_Paint(QPainter&) {}
void MainWindow::SidebarBackground_Open() {}
void MainWindow::mmlist_Open() {}
void MainWindow::mmlist_ExpandRow(int) {}
void MainWindow::mmlist_CollapseRow(int) {}
void MainWindow::mmlist_Change() {}
void MainWindow::clist_Open() {}
void MainWindow::clist_ExpandRow(int) {}
void MainWindow::clist_Change() {}
bool MainWindow::clist_KeyDown(const QKeyEvent&) {
    return false;
}
void MainWindow::clist_DoubleClick() {}
bool MainWindow::clist_MouseDown(const QMouseEvent&) {
    return false;
}
void MainWindow::DarkCanvas_Paint(QPainter&) {}
void MainWindow::DarkCanvas_Open() {}
void MainWindow::VellotrixLogo_Paint(QPainter&) {}
void MainWindow::CategoryChangeCleanup_Action() {}
void MainWindow::UpdateCategories_Action() {}
void MainWindow::LoadModelList_Run() {}
void MainWindow::CheckSidebarSize_Action() {}
void MainWindow::RemoveSmartCategory() {}
void MainWindow::CheckSourceText() {}

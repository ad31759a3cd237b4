// Model-list handlers and loaders that the model list's own files do not define yet. Each
// does nothing; remove one here when its real definition lands.
#include "mainwindow/MainWindow.h"

bool MainWindow::mlist_MouseDown(const QMouseEvent&) {
    return false;
}
void MainWindow::AddBySmartCategory(const QString&, const QString&) {}
void MainWindow::AddByRecentChanges() {}
void MainWindow::AddByCoverage(const QString&) {}
void MainWindow::AddByArchive() {}
void MainWindow::AddByModelCategory(const QString&) {}
void MainWindow::MMAddModels(qint64, const QString&, const QString&) {}
void MainWindow::MigrateMyModelList() {}

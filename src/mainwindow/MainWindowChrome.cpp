#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/VisualEffectView.h"
#include "mymodels/VXCloud.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

namespace {

QString modelCountText(int rows) {
    if (rows == 0) {
        return QString();
    }
    if (rows == 1) {
        return QStringLiteral("1 model");
    }
    return QString::number(rows) + QStringLiteral(" models");
}

// The colour of the thin border lines around the content area, for the appearance in
// effect now.
QColor borderColor() {
    return shell::isDarkAppearance() ? InterfaceMethods::BorderControlDark
                                     : InterfaceMethods::BorderControlLight;
}

}  // namespace

void MainWindow::UpdateScrollBars_Action() {
    FixScrollBars->Stop();
    FixScrollBars->Start();
}

void MainWindow::FixScrollBars_Run() {
    UpdateUI->setMode(kit::Timer::Mode::Single);
}

void MainWindow::UpdateUI_Action() {
    mlist->setScrollPosition(mlist->scrollPosition());
    clist->setScrollPosition(clist->scrollPosition());
    items->setText(modelCountText(mlist->rowCount()));
}

void MainWindow::CheckLinkReferred_Action() {
    App().CheckScript();
}

void MainWindow::CheckUpdate_Action() {
    if (store::preferences().boolean(QStringLiteral("SUCheckAtStartup"), true)) {
        seams::registry().checkForUpdatesInBackground();
    }
}

void MainWindow::MyModelsCloudRefresh_Action() {
    VXCloud::RefreshCloudUserData();
}

void MainWindow::CheckSearch_Action() {
    if (App().IsSearchAvailable.load() && MainToolbarReady) {
        MainToolbar->SearchFieldEnabled(true);
        CheckSearch->setMode(kit::Timer::Mode::Off);
    }
}

void MainWindow::ModelBar_Paint(QPainter& g) {
    g.setPen(borderColor());
    g.drawLine(0, 0, ModelBar->width(), 0);
    g.drawLine(0, 0, 0, ModelBar->height());
}

void MainWindow::TopDivider_Paint(QPainter& g) {
    g.setPen(borderColor());
    g.drawLine(0, 0, 0, TopDivider->height());
}

void MainWindow::BottomDivider_Paint(QPainter& g) {
    g.setPen(borderColor());
    g.drawLine(0, 0, 0, BottomDivider->height());
}

void MainWindow::TitleBarUnifiedCanvas_Open() {
    auto* material =
        new VisualEffectView(VisualEffectView::Material::Titlebar,
                             VisualEffectView::Blending::WithinWindow, TitleBarUnifiedCanvas);
    material->lower();
}

void MainWindow::TopDivider_Open() {}

void MainWindow::imSplitter1_Open() {
    for (QWidget* control :
         {static_cast<QWidget*>(SidebarBackground), static_cast<QWidget*>(CategoriesPanel),
          static_cast<QWidget*>(clist), static_cast<QWidget*>(mmlist)}) {
        imSplitter1->AddControl(control, true);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(TitleBarUnifiedCanvas), static_cast<QWidget*>(ModelsPanel),
          static_cast<QWidget*>(ModelBar), static_cast<QWidget*>(BottomDivider)}) {
        imSplitter1->AddControl(control, false);
    }
}

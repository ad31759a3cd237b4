// The main window's menu-enabling step: the Summary item and the toolbar's Summary button.

#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mymodels/VXUserData.h"
#include "platform/SystemInfo.h"
#include "shell/MenuBar.h"
#include "store/plistText.h"

qint64 MainWindow::myModelsCount() {
    if (VXUserData::MyModels == nullptr) {
        return 0;
    }
    plistDict* root = VXUserData::MyModels->root();
    return root->Exists(QStringLiteral("MyModels"))
               ? root->child(QStringLiteral("MyModels"))->count()
               : 0;
}

void MainWindow::Event_EnableMenuItems(MenuBar& bar) {
    if (!plistText::EqualsIgnoringCase(mainwindow::LastList(), mainwindow::kMyModelsList)) {
        return;
    }
    const bool hasEntries = myModelsCount() > 0;
    if (MenuItem* summary = bar.findItem(QStringLiteral("FileMMInsights"))) {
        summary->setEnabled(hasEntries);
    }
    if (platform::SystemInfo::osVersionAtLeast(15) && MainToolbar != nullptr &&
        MainToolbar->BtInsightsItem != nullptr) {
        MainToolbar->BtInsightsItem->setItemEnabled(hasEntries);
    }
}

// The main window's menu-enabling step: the Summary item and the toolbar's Summary button,
// and View > Show View Options.

#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mymodels/VXUserData.h"
#include "platform/SystemInfo.h"
#include "seams/Seams.h"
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

QString MainWindow::ViewOptionsType() const {
    const int row = clist->selectedRow();
    if (row < 0) {
        return {};
    }
    static const QStringList groupTags = {
        QStringLiteral("sb.desktops"), QStringLiteral("sb.notebooks"),
        QStringLiteral("sb.devices"),  QStringLiteral("sb.peripherals"),
        QStringLiteral("sb.software"), QStringLiteral("sb.servers")};
    if (groupTags.contains(clist->rowTag(row).toString(), Qt::CaseInsensitive)) {
        return QStringLiteral("Group");
    }
    if (plistText::EqualsIgnoringCase(clist->cell(row, 0), QStringLiteral("Smart Categories"))) {
        return QStringLiteral("SmartCategory");
    }
    return {};
}

bool MainWindow::_EditViewOptions_Action() {
    const QString viewType = ViewOptionsType();
    if (!viewType.isEmpty()) {
        seams::registry().ViewOptions(viewType, clist->cell(clist->selectedRow(), 0));
    }
    return true;
}

void MainWindow::Event_EnableMenuItems(MenuBar& bar) {
    if (MenuItem* newEntry = bar.findItem(QStringLiteral("FileNewMyModel"))) {
        newEntry->setEnabled(bool(seams::registry().NewMyModelWindow));
    }
    if (MenuItem* viewOptions = bar.findItem(QStringLiteral("EditViewOptions"))) {
        viewOptions->setEnabled(bool(seams::registry().ViewOptions) &&
                                !ViewOptionsType().isEmpty());
    }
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

// The main window's menu items: the handlers it registers by item name, and its
// menu-enabling step, which decides from the sidebar and the lists' selections which
// items are available. A command whose window the program does not have stays disabled.

#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "mymodels/VXUserData.h"
#include "platform/SystemInfo.h"
#include "seams/Seams.h"
#include "shell/MenuBar.h"
#include "store/Preferences.h"
#include "store/plistText.h"

namespace {

void enable(MenuBar& bar, const char* name, bool enabled) {
    if (MenuItem* item = bar.findItem(QString::fromLatin1(name))) {
        item->setEnabled(enabled);
    }
}

void check(MenuBar& bar, const char* name, bool checked) {
    if (MenuItem* item = bar.findItem(QString::fromLatin1(name))) {
        item->setCheckMark(checked);
    }
}

}  // namespace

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
    static const QStringList groupTags = {sidebar::kTagDesktops, sidebar::kTagNotebooks,
                                          sidebar::kTagDevices,  sidebar::kTagPeripherals,
                                          sidebar::kTagSoftware, sidebar::kTagServers};
    if (groupTags.contains(sidebar::RowTag(*clist, row), Qt::CaseInsensitive)) {
        return QStringLiteral("Group");
    }
    if (plistText::EqualsIgnoringCase(clist->cell(row, 0), sidebar::kSmartCategoriesText)) {
        return QStringLiteral("SmartCategory");
    }
    return {};
}

void MainWindow::AddMenuHandlers() {
    const auto add = [this](const char* name, bool (MainWindow::*handler)()) {
        menuHandlers_.add(QString::fromLatin1(name),
                          [this, handler] { return (this->*handler)(); });
    };
    add("FileClose", &MainWindow::_FileClose_Action);
    menuHandlers_.addArray(QStringLiteral("ColorLabelMenu"),
                           [this](int index) { return _ColorLabelMenu_Action(index); });
    add("EditViewOptions", &MainWindow::_EditViewOptions_Action);
    add("FileEditSmartCategory", &MainWindow::_FileEditSmartCategory_Action);
    add("FileNewSmartCategory", &MainWindow::_FileNewSmartCategory_Action);
    add("FileDeleteSmartCategory", &MainWindow::_FileDeleteSmartCategory_Action);
    add("FileNewMyModel", &MainWindow::_FileNewMyModel_Action);
    add("FileDeleteMyModel", &MainWindow::_FileDeleteMyModel_Action);
    add("FileExport", &MainWindow::_FileExport_Action);
    add("FileCompare", &MainWindow::_FileCompare_Action);
    add("FileImport", &MainWindow::_FileImport_Action);
    add("FilePrint", &MainWindow::_FilePrint_Action);
    add("SortDescending", &MainWindow::_SortDescending_Action);
    add("SortAscending", &MainWindow::_SortAscending_Action);
    add("ViewSupportStatus", &MainWindow::_ViewSupportStatus_Action);
    add("FileFind", &MainWindow::_FileFind_Action);
    add("FileOpen", &MainWindow::_FileOpen_Action);
    menuHandlers_.onEnableMenuItems([this](MenuBar& bar) { Event_EnableMenuItems(bar); });
}

void MainWindow::Event_EnableMenuItems(MenuBar& bar) {
    const seams::Registry& windows = seams::registry();
    const QString lastList = mainwindow::LastList();
    const bool categories = plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList);
    const bool myModels = plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList);
    const int sidebarRow = clist->selectedRow();
    const QString tag = sidebarRow == -1 ? QString() : sidebar::RowTag(*clist, sidebarRow);
    const bool smartCategoryRow =
        sidebarRow != -1 && sidebar::IsSmartCategoryRow(*clist, sidebarRow);
    const bool myModelsRow = mmlist->selectedRow() != -1;
    const bool listRow = mlist->selectedRow() != -1;
    const bool hasEntries = myModelsCount() > 0;

    enable(bar, "FileClose", true);
    enable(bar, "ColorLabel", true);
    for (MenuItem* label : bar.members(QStringLiteral("ColorLabelMenu"))) {
        label->setEnabled(true);
    }
    enable(bar, "FileNewSmartCategory", bool(windows.NewSmartCategory));
    enable(bar, "EditViewOptions", bool(windows.ViewOptions) && !ViewOptionsType().isEmpty());
    enable(bar, "FileEditSmartCategory", smartCategoryRow && bool(windows.EditSmartCategory));
    enable(bar, "FileDeleteSmartCategory", smartCategoryRow);
    enable(bar, "ViewSupportStatus",
           categories && (sidebar::SameText(tag, sidebar::kTagCategory) ||
                          sidebar::SameText(tag, sidebar::kTagAllModels)));
    enable(bar, "FileCompare",
           categories && sidebarRow != -1 && bool(windows.Compare) &&
               bool(windows.Compare_LoadComparison) && bool(windows.IWCWBuildComparison));
    enable(bar, "FileExport", myModels && myModelsRow && listRow);
    enable(bar, "FileNewMyModel", myModels && myModelsRow && bool(windows.NewMyModelWindow));
    enable(bar, "FileMMInsights", myModels && hasEntries && bool(windows.MyModelsInsights));
    enable(bar, "FileImport", myModels && bool(windows.ImportWindow) && !importReading_);
    enable(bar, "FileDeleteMyModel", listRow && mlist->headingVisible());
    enable(bar, "FileOpen", listRow);
    enable(bar, "FilePrint",
           listRow && ((categories && bool(windows.PrintModelWindow)) ||
                       (myModels && bool(windows.PrintMyModelWindow))));
    if (myModels && platform::SystemInfo::osVersionAtLeast(15) && MainToolbar != nullptr &&
        MainToolbar->BtInsightsItem != nullptr) {
        MainToolbar->BtInsightsItem->setItemEnabled(hasEntries);
    }

    qint64 direction = store::preferences().integer(QStringLiteral("SortDirection"), 1);
    if (myModels && myModelsRow) {
        direction =
            store::preferences().integer(QStringLiteral("MainWindowColumnSortDirection"), 1);
    }
    check(bar, "SortAscending", direction == 1);
    check(bar, "SortDescending", direction != 1);
}

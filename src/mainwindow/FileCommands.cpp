// The File and Edit menu commands of the main window: open and print the selected row,
// new My Models entries, the Smart Category commands, delete, export and compare.
#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/MyModelsCollection.h"
#include "mainwindow/SidebarRow.h"
#include "seams/Seams.h"
#include "store/plistText.h"

namespace {

qint64 integerValue(const QString& text) {
    return plistText::TextToNumber(text).integer;
}

}  // namespace

bool MainWindow::_FileOpen_Action() {
    const int row = mlist->selectedRow();
    if (row == -1) {
        return true;
    }
    if (mlist->headingVisible()) {
        openMyModelsRow(row);
    } else {
        openSelectedCatalogModel();
    }
    return true;
}

// A My Models row prints the entry it names now, looked up by its UUID.
bool MainWindow::_FilePrint_Action() {
    const int row = mlist->selectedRow();
    if (row == -1) {
        return true;
    }
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        seams::registry().PrintModelWindow(mlist->cell(row, 2), integerValue(mlist->cell(row, 3)),
                                           this);
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        const qint64 index =
            mainwindow::MyModelsEntryIndex(mlist->cell(row, ModelList::kUUIDColumn));
        if (index != -1) {
            seams::registry().PrintMyModelWindow(mlist->cell(row, 3), index, this);
        }
    }
    return true;
}

bool MainWindow::_FileNewMyModel_Action() {
    AddNewMyModel();
    return true;
}

bool MainWindow::_FileNewSmartCategory_Action() {
    seams::registry().NewSmartCategory();
    return true;
}

bool MainWindow::_FileEditSmartCategory_Action() {
    const int row = clist->selectedRow();
    if (row != -1 && sidebar::IsSmartCategoryRow(*clist, row)) {
        seams::registry().EditSmartCategory(clist->cell(row, 1));
    }
    return true;
}

bool MainWindow::_FileDeleteSmartCategory_Action() {
    RemoveSmartCategory();
    return true;
}

bool MainWindow::_FileDeleteMyModel_Action() {
    if (mlist->selectedRow() != -1) {
        RemoveMyModelEntry(false);
    }
    return true;
}

bool MainWindow::_FileExport_Action() {
    ExportMyModels();
    return true;
}

bool MainWindow::_FileCompare_Action() {
    CompareModels();
    return true;
}

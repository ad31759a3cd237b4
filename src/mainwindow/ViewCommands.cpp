// Commands on what the main window shows: closing it, colour labels of the selected
// rows, View Options, the sort order, the vintage filter and the search field's focus.
#include "app/Application.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/ModelListPreferences.h"
#include "mainwindow/NSToolbarSearchField.h"
#include "mainwindow/SidebarRow.h"
#include "seams/Seams.h"
#include "shell/MenuBar.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace {

constexpr int kAscending = 1;
constexpr int kDescending = -1;

void markSortItems(int direction) {
    MenuBar& bar = App().menuBar();
    if (MenuItem* ascending = bar.findItem(QStringLiteral("SortAscending"))) {
        ascending->setCheckMark(direction == kAscending);
    }
    if (MenuItem* descending = bar.findItem(QStringLiteral("SortDescending"))) {
        descending->setCheckMark(direction != kAscending);
    }
}

QString vintageItemText(bool hidden) {
    return hidden ? QStringLiteral("Show Vintage and Obsolete models")
                  : QStringLiteral("Hide Vintage and Obsolete models");
}

}  // namespace

bool MainWindow::_FileClose_Action() {
    close();
    return true;
}

bool MainWindow::_ColorLabelMenu_Action(int label) {
    if (mlist->selectedRow() == -1) {
        return true;
    }
    App().ApplyLabels(label);
    labelSelectedRows(label);
    return true;
}

// Each selected row's label goes under its cell-4 UUID: a catalog model's, or a My Models
// entry's own. A row without a UUID has nowhere to keep one.
void MainWindow::labelSelectedRows(int label) {
    plist* annotations = mainwindow::Annotations();
    if (annotations == nullptr) {
        return;
    }
    plistDict* modelData = annotations->root()->child(QStringLiteral("ModelData"));
    for (int row = 0; row < mlist->rowCount(); ++row) {
        const QString uuid = mlist->cell(row, ModelList::kUUIDColumn);
        if (!mlist->isRowSelected(row) || uuid.trimmed().isEmpty()) {
            continue;
        }
        modelData->child(uuid)->SetInteger(QStringLiteral("ColorLabel"), label);
        mlist->invalidateCell(row, 0);
    }
}

bool MainWindow::_EditViewOptions_Action() {
    const QString viewType = ViewOptionsType();
    if (!viewType.isEmpty()) {
        seams::registry().ViewOptions(viewType, clist->cell(clist->selectedRow(), 0));
    }
    return true;
}

bool MainWindow::_SortAscending_Action() {
    sortModels(kAscending);
    return true;
}

bool MainWindow::_SortDescending_Action() {
    sortModels(kDescending);
    return true;
}

// The catalog lists reload in the new date order, and an expanded Timeline lists its
// years anew; the My Models list re-sorts on its kept column.
void MainWindow::sortModels(int direction) {
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        store::preferences().setInteger(QStringLiteral("SortDirection"), direction);
        reloadModelList();
        for (int row = 0; row < clist->rowCount(); ++row) {
            if (sidebar::SameText(sidebar::RowTag(*clist, row), sidebar::kTagTimeline)) {
                if (clist->isFolder(row) && clist->rowExpanded(row)) {
                    clist->setRowExpanded(row, false);
                    clist->setRowExpanded(row, true);
                }
                break;
            }
        }
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        store::preferences().setInteger(QStringLiteral("MainWindowColumnSortDirection"), direction);
        mlist->GetColumnSortInfo();
    }
    markSortItems(direction);
}

// Selecting the category list's row again runs its change handler, which reloads.
void MainWindow::reloadModelList() {
    clist->setSelectedRow(clist->selectedRow());
}

bool MainWindow::_ViewSupportStatus_Action() {
    const QString key = QStringLiteral("HideVintageandObsolete");
    const bool hidden = !store::preferences().boolean(key, false);
    store::preferences().setBoolean(key, hidden);
    if (MenuItem* item = App().menuBar().findItem(QStringLiteral("ViewSupportStatus"))) {
        item->setText(vintageItemText(hidden));
    }
    reloadModelList();
    return true;
}

bool MainWindow::_FileFind_Action() {
    if (MainToolbarReady) {
        MainToolbar->SearchField->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

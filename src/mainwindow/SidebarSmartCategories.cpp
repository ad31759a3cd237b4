// The Smart Categories group of the category list, and the list's keys, double-click and
// context menu.

#include <vector>

#include "kit/ContextualClick.h"
#include "kit/Prompts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "mymodels/UserDataHost.h"
#include "seams/Seams.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

using namespace sidebar;

namespace {

const QString kSmartCategoriesKey = QStringLiteral("SmartCategories");
const QString kEditSmartCategory = QStringLiteral("Edit Smart Category");

plistDict* annotationsRoot() {
    plist* annotations = mymodels::userDataHost().resources.get();
    return annotations == nullptr ? nullptr : annotations->root();
}

// Only a saved search's own row can be deleted: its tag, and an identifier in cell 1.
bool holdsSavedSearch(const kit::ListBox& list, int row) {
    const QString identifier = list.cell(row, 1);
    return IsSmartCategoryRow(list, row) && !identifier.isEmpty() &&
           !SameText(identifier, kGroupCell);
}

// The saved search that moved up into the removed row's place, else the one above it, else
// the group row: the list then shows what is left of the group.
int rowAfterRemoving(const kit::ListBox& list, int removed) {
    if (removed < list.rowCount() && holdsSavedSearch(list, removed)) {
        return removed;
    }
    return removed - 1;
}

}  // namespace

void MainWindow::LoadSmartCategories(bool) {
    plistDict* root = annotationsRoot();
    if (root == nullptr || root->AddArray(kSmartCategoriesKey)) {
        return;
    }
    plistDict* entries = root->child(kSmartCategoriesKey);
    for (qint64 i = 0; i < entries->count(); ++i) {
        plistDict* entry = entries->index(i);
        if (entry == nullptr) {
            continue;
        }
        const int row = clist->addRow(QStringList{entry->GetString(QStringLiteral("Name")),
                                                  entry->GetString(QStringLiteral("UUID"))});
        clist->setRowTag(row, kTagSmartCategory);
    }
}

// The entries of the selected saved search are found first and then taken out of the
// array, so the others never leave it and keep their order.
void MainWindow::RemoveSmartCategory() {
    const int row = clist->selectedRow();
    if (row < 0 || !holdsSavedSearch(*clist, row)) {
        return;
    }
    const QString identifier = clist->cell(row, 1);
    if (plistDict* prefs = store::preferences().root();
        prefs != nullptr && prefs->Exists(QStringLiteral("Temp"))) {
        prefs->Remove(QStringLiteral("Temp"));
    }
    if (plistDict* root = annotationsRoot(); root != nullptr && root->Exists(kSmartCategoriesKey)) {
        plistDict* entries = root->child(kSmartCategoriesKey);
        std::vector<qint64> matching;
        for (qint64 i = 0; i < entries->count(); ++i) {
            plistDict* entry = entries->index(i);
            if (entry != nullptr &&
                SameText(entry->GetString(QStringLiteral("UUID")), identifier)) {
                matching.push_back(i);
            }
        }
        for (auto it = matching.rbegin(); it != matching.rend(); ++it) {
            entries->Remove(*it);
        }
    }
    clist->removeRow(row);
    clist->viewport()->update();
    clist->setSelectedRow(rowAfterRemoving(*clist, row));
    if (MainToolbarReady) {
        MainToolbar->BtEditorRemoveEnabled(removeSegmentShouldBeEnabled());
    }
}

// Left and Right only close and open group rows: the tree's own arrow keys would move the
// selection between a group and its rows.
bool MainWindow::clist_KeyDown(const QKeyEvent& event) {
    const bool right = event.key() == Qt::Key_Right;
    const bool left = event.key() == Qt::Key_Left;
    if (!right && !left) {
        return false;
    }
    const int row = clist->selectedRow();
    if (IsGroupRow(*clist, row)) {
        clist->setRowExpanded(row, right);
    }
    return true;
}

void MainWindow::clist_DoubleClick() {
    const int row = clist->selectedRow();
    if (IsGroupRow(*clist, row)) {
        clist->setRowExpanded(row, !clist->rowExpanded(row));
    }
}

// The menu is for the saved search under the pointer, which the click selects first, as a
// desktop list does.
bool MainWindow::clist_MouseDown(const QMouseEvent& event) {
    if (!kit::isContextualClick(event)) {
        return false;
    }
    const int row = clist->rowAt(event.position().toPoint());
    if (row < 0 || !IsSmartCategoryRow(*clist, row)) {
        return false;
    }
    if (row != clist->selectedRow()) {
        clist->setSelectedRow(row);
    }
    const QString identifier = clist->cell(row, 1);
    kit::MenuItem edit;
    edit.text = kEditSmartCategory;
    const QString chosen = kit::Prompts::current().popUpMenu({edit});
    if (chosen == kEditSmartCategory) {
        seams::registry().EditSmartCategory(identifier);
    }
    return true;
}

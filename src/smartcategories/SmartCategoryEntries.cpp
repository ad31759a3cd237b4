#include "smartcategories/SmartCategoryEntries.h"

#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SidebarRow.h"
#include "mymodels/UserDataHost.h"
#include "store/plistDict.h"

namespace smartcategories {
namespace {

const QString kSmartCategories = QStringLiteral("SmartCategories");

}  // namespace

plistDict* SmartCategoriesArray() {
    plist* annotations = mymodels::userDataHost().resources.get();
    if (annotations == nullptr) {
        return nullptr;
    }
    plistDict* root = annotations->root();
    if (!root->Exists(kSmartCategories)) {
        root->AddArray(kSmartCategories);
    }
    return root->child(kSmartCategories);
}

qint64 FindSmartCategory(plistDict& entries, const QString& uuid) {
    for (qint64 i = 0; i < entries.count(); ++i) {
        plistDict* entry = entries.index(i);
        if (entry != nullptr && sidebar::SameText(entry->GetString(QStringLiteral("UUID")), uuid)) {
            return i;
        }
    }
    return -1;
}

void RefreshSidebarSmartCategories() {
    MainWindow* window = MainWindow::ExistingInstance();
    if (window == nullptr) {
        return;
    }
    kit::ListBox& list = *window->clist;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (sidebar::SameText(list.cell(row, 0), sidebar::kSmartCategoriesText) &&
            list.rowExpanded(row)) {
            const int selected = list.selectedRow();
            list.setRowExpanded(row, false);
            list.setRowExpanded(row, true);
            list.setSelectedRow(selected);
        }
    }
}

}  // namespace smartcategories

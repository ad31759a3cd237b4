// The list load of a sidebar selection: resetting the model area and filling the list.

#include <algorithm>

#include "app/Application.h"
#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/SidebarPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "mymodels/VXUserData.h"
#include "platform/SystemInfo.h"
#include "shell/AlertDialogs.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/Menu.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogLookups.h"
#include "store/Preferences.h"

using namespace sidebar;

namespace {

// Empties the model-icon cache when the window has moved to a display of another scale.
void followDisplayScale(QWidget* window) {
    int& cachedScale = App().CacheIconType;
    const int scale = App().CurrentDisplayRetina(window) ? 2 : 1;
    if (cachedScale != scale) {
        InfoWindowMethods::ModelIconCache.clear();
    }
    cachedScale = scale;
}

bool summaryItemExists() {
    return platform::SystemInfo::osVersionAtLeast(15);
}

// Fills the list for the selected category-list row.
void fillForCategoryRow(MainWindow& window, const kit::ListBox& list, int row) {
    const QStringList& allKeys = InfoWindowMethods::VXGlobalCategoryList;
    const QString tag = RowTag(list, row);
    const QString text = RowText(list, row);
    if (SameText(tag, kTagSmartCategory)) {
        const QString identifier = list.cell(row, 1);
        for (const QString& key : allKeys) {
            window.AddBySmartCategory(key, identifier);
        }
        window.mlist->SortModelsByDate();
    } else if (SameText(tag, kTagTimelineYear)) {
        for (const QString& key : allKeys) {
            window.AddModelsByDate(key, text);
        }
        window.mlist->SortModelsByDate();
    } else if (SameText(text, QStringLiteral("All Models"))) {
        window.VXAddModels(allKeys);
        window.mlist->SortModelsByDate();
    } else if (SameText(text, QStringLiteral("Current Models"))) {
        for (const QString& key : InfoWindowMethods::VXHardwareCategoryList) {
            window.AddByCurrentModels(key);
        }
        window.mlist->SortModelsByDate();
    } else if (SameText(text, QStringLiteral("This Mac"))) {
        window.FindMyMac();
    } else if (SameText(text, QStringLiteral("History"))) {
        window.AddHistory();
    } else {
        window.VXAddModels(InfoWindowMethods::IWReturnCategoryShortName(text));
    }
}

// Every entry of the collection that is not archived.
void addUnarchivedEntries(MainWindow& window) {
    if (VXUserData::MyModels == nullptr) {
        return;
    }
    plistDict* root = VXUserData::MyModels->root();
    if (!root->Exists(QStringLiteral("MyModels"))) {
        return;
    }
    plistDict* entries = root->child(QStringLiteral("MyModels"));
    for (qint64 i = 0; i < entries->count(); ++i) {
        plistDict* entry = entries->index(i);
        if (entry == nullptr || entry->GetBoolean(QStringLiteral("IsArchived"), false)) {
            continue;
        }
        const QString modelUUID = entry->GetString(QStringLiteral("ModelUUID"));
        window.MMAddModels(
            i, InfoWindowMethods::GetModelIndexValue(QStringLiteral("ModelName"), modelUUID),
            modelUUID);
    }
}

// Shown once, to a user whose collection is kept on this computer only.
void remindOfiCloudDrive() {
    if (!store::preferences().boolean(QStringLiteral("DisplayiCloudDriveReminder"), true) ||
        store::preferences().boolean(QStringLiteral("UseiCloudUserData"), false)) {
        return;
    }
    store::preferences().setBoolean(QStringLiteral("DisplayiCloudDriveReminder"), false);
    AlertDialogs::AWiCloudDriveReminder();
}

}  // namespace

void MainWindow::ChangingCategories() {
    const QString lastList = mainwindow::LastList();
    const bool categories = SameText(lastList, mainwindow::kCategoriesList);
    const bool myModels = SameText(lastList, mainwindow::kMyModelsList);
    if (categories || myModels) {
        categorytext->setText(SelectedText(categories ? *clist : *mmlist));
        if (summaryItemExists() && MainToolbar != nullptr &&
            MainToolbar->BtInsightsItem != nullptr) {
            MainToolbar->BtInsightsItem->setItemHidden(categories);
        }
    }
    followDisplayScale(this);
    ModelsPanel->setCurrentIndex(0);
    mdlist->removeAllRows();
    ModelIndex = mlist->selectedRow();
    SelectedEntryUUID = ModelIndex >= 0 && mlist->isMyModelsMode()
                            ? mlist->cell(int(ModelIndex), ModelList::kUUIDColumn)
                            : QString();
    PreviousScrollPosition = std::max(0, mlist->scrollPosition());
    mlist->removeAllRows();
    mlist->PrepareMyModels(false);
    itemwheel->show();
    if (App().IsSearchAvailable.load() && MainToolbarReady) {
        MainToolbar->SearchFieldEnabled(true);
        MainToolbar->SearchField->setText(QString());
    }
    Menu::Instance().enableMenuItems();
    items->setText(QStringLiteral("Loading models..."));
    if (MainToolbarReady) {
        MainToolbar->BtEditorRemoveEnabled(IsSmartCategoryRow(*clist, clist->selectedRow()));
        MainToolbar->BtEditorAddEnabled(addSegmentShouldBeEnabled());
    }
}

void MainWindow::LoadNewCategorySelection() {
    const QString lastList = mainwindow::LastList();
    if (SameText(lastList, mainwindow::kCategoriesList)) {
        const int row = clist->selectedRow();
        if (row < 0) {
            return;
        }
        fillForCategoryRow(*this, *clist, row);
        CreateSearchCopy();
        mlist->scrollToTop();
        itemwheel->hide();
    } else if (SameText(lastList, mainwindow::kMyModelsList)) {
        if (mmlist->selectedRow() < 0) {
            return;
        }
        CategoryIsMyModels(SelectedText(*mmlist));
        CreateSearchCopy();
        mlist->scrollToTop();
        itemwheel->hide();
        if (mdlist->rowCount() > 0) {
            remindOfiCloudDrive();
        }
    }
}

void MainWindow::CategoryIsMyModels(const QString& rowText) {
    mlist->PrepareMyModels(true);
    if (SameText(rowText, QStringLiteral("My Models"))) {
        addUnarchivedEntries(*this);
    } else if (SameText(rowText, QStringLiteral("Recents"))) {
        AddByRecentChanges();
    } else if (SameText(rowText, QStringLiteral("In Warranty"))) {
        AddByCoverage(QStringLiteral("In"));
    } else if (SameText(rowText, QStringLiteral("Leaving Warranty"))) {
        AddByCoverage(QStringLiteral("Leaving"));
    } else if (SameText(rowText, QStringLiteral("Out of Warranty"))) {
        AddByCoverage(QStringLiteral("Out"));
    } else if (SameText(rowText, QStringLiteral("Archive"))) {
        AddByArchive();
    } else {
        AddByModelCategory(rowText);
    }
    MigrateMyModelList();
}

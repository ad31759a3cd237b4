// The list load of a sidebar selection: resetting the model area and filling the list.

#include <algorithm>

#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/MainWindowSeams.h"
#include "mainwindow/SidebarPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "mainwindow/SidebarSeams.h"
#include "mymodels/VXUserData.h"
#include "platform/SystemInfo.h"
#include "seams/Seams.h"
#include "shell/AlertDialogs.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/Menu.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogLookups.h"

using namespace sidebar;

namespace {

bool searchAvailable() {
    const auto& isAvailable = mainwindow::mainWindowSeams().IsSearchAvailable;
    return isAvailable && isAvailable();
}

bool onDoubleDensityDisplay(QWidget* window) {
    return seams::registry().CurrentDisplayRetina(window);
}

// Empties the model-icon cache when the window has moved to a display of another scale.
void followDisplayScale(QWidget* window) {
    int& cachedScale = mainwindow::sidebarSeams().CacheIconType;
    const int scale = onDoubleDensityDisplay(window) ? 2 : 1;
    if (cachedScale != scale) {
        InfoWindowMethods::ModelIconCache.clear();
    }
    cachedScale = scale;
}

bool summaryItemExists() {
    return platform::SystemInfo::osVersionAtLeast(15);
}

// Fills the list for the selected category-list row.
void fillForCategoryRow(const kit::ListBox& list, int row) {
    mainwindow::ModelListFilling& fill = mainwindow::modelListFilling();
    const QStringList& allKeys = InfoWindowMethods::VXGlobalCategoryList;
    const QString tag = RowTag(list, row);
    const QString text = RowText(list, row);
    if (SameText(tag, kTagSmartCategory)) {
        const QString identifier = list.cell(row, 1);
        for (const QString& key : allKeys) {
            fill.AddBySmartCategory(key, identifier);
        }
        fill.SortModelsByDate();
    } else if (SameText(tag, kTagTimelineYear)) {
        for (const QString& key : allKeys) {
            fill.AddModelsByDate(key, text);
        }
        fill.SortModelsByDate();
    } else if (SameText(text, QStringLiteral("All Models"))) {
        for (const QString& key : allKeys) {
            fill.VXAddModels(key);
        }
        fill.SortModelsByDate();
    } else if (SameText(text, QStringLiteral("Current Models"))) {
        for (const QString& key : InfoWindowMethods::VXHardwareCategoryList) {
            fill.AddByCurrentModels(key);
        }
        fill.SortModelsByDate();
    } else if (SameText(text, QStringLiteral("This Mac"))) {
        fill.FindMyMac();
    } else if (SameText(text, QStringLiteral("History"))) {
        fill.AddHistory();
    } else {
        fill.VXAddModels(InfoWindowMethods::IWReturnCategoryShortName(text));
    }
}

// Every entry of the collection that is not archived.
void addUnarchivedEntries() {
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
        mainwindow::modelListFilling().MMAddModels(
            i, InfoWindowMethods::GetModelIndexValue(QStringLiteral("ModelName"), modelUUID),
            modelUUID);
    }
}

// Shown once, to a user whose collection is kept on this computer only.
void remindOfiCloudDrive() {
    if (!PreferenceBoolean(QStringLiteral("DisplayiCloudDriveReminder"), true) ||
        PreferenceBoolean(QStringLiteral("UseiCloudUserData"), false)) {
        return;
    }
    SetPreferenceBoolean(QStringLiteral("DisplayiCloudDriveReminder"), false);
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
    PreviousScrollPosition = std::max(0, mlist->scrollPosition());
    mlist->removeAllRows();
    mainwindow::modelListFilling().PrepareMyModels(false);
    itemwheel->show();
    if (searchAvailable() && MainToolbarReady) {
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
        fillForCategoryRow(*clist, row);
        mainwindow::modelListFilling().CreateSearchCopy();
        mlist->scrollToTop();
        itemwheel->hide();
    } else if (SameText(lastList, mainwindow::kMyModelsList)) {
        if (mmlist->selectedRow() < 0) {
            return;
        }
        CategoryIsMyModels(SelectedText(*mmlist));
        mainwindow::modelListFilling().CreateSearchCopy();
        mlist->scrollToTop();
        itemwheel->hide();
        if (mdlist->rowCount() > 0) {
            remindOfiCloudDrive();
        }
    }
}

void MainWindow::CategoryIsMyModels(const QString& rowText) {
    mainwindow::ModelListFilling& fill = mainwindow::modelListFilling();
    fill.PrepareMyModels(true);
    if (SameText(rowText, QStringLiteral("My Models"))) {
        addUnarchivedEntries();
    } else if (SameText(rowText, QStringLiteral("Recents"))) {
        fill.AddByRecentChanges();
    } else if (SameText(rowText, QStringLiteral("In Warranty"))) {
        fill.AddByCoverage(QStringLiteral("In"));
    } else if (SameText(rowText, QStringLiteral("Leaving Warranty"))) {
        fill.AddByCoverage(QStringLiteral("Leaving"));
    } else if (SameText(rowText, QStringLiteral("Out of Warranty"))) {
        fill.AddByCoverage(QStringLiteral("Out"));
    } else if (SameText(rowText, QStringLiteral("Archive"))) {
        fill.AddByArchive();
    } else {
        fill.AddByModelCategory(rowText);
    }
    fill.MigrateMyModelList();
}

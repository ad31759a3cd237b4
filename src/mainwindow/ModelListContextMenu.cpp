// The model list's context menu: the commands for the selected rows, built anew on every
// contextual click from the list's mode and its first selected row. A choice is carried
// out by the item's identity, so a label may bear any name.
#include <algorithm>

#include "app/Application.h"
#include "kit/ContextualClick.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"
#include "shell/MenuBar.h"

namespace {

const QString kOpen = QStringLiteral("open");
const QString kOpenCatalogModel = QStringLiteral("openCatalogModel");
const QString kAddToMyModels = QStringLiteral("addToMyModels");
const QString kCompare = QStringLiteral("compare");
const QString kExport = QStringLiteral("export");
const QString kDelete = QStringLiteral("delete");
const QString kLabel = QStringLiteral("label");
const QString kLabelPrefix = QStringLiteral("label:");

// Software is not owned, so it is never added to My Models.
bool isSoftwareCategory(const QString& category) {
    static const QStringList software = {"iOS",     "MacOS",    "MacOSX",
                                         "WatchOS", "tvOS",     "iPadOS",
                                         "AUX",     "VisionOS", "AppleServerSoftware",
                                         "ProApps"};
    return software.contains(category, Qt::CaseInsensitive);
}

kit::MenuItem command(const QString& text, const QString& identity) {
    return kit::MenuItem(text, false, false, {}, identity);
}

// The menu bar's label submenu after its hidden template: "None", a separator and the six
// labels, with the check mark where the menu bar has it.
kit::MenuItem labelSubmenu() {
    std::vector<MenuItem*> members = App().menuBar().members(QStringLiteral("ColorLabelMenu"));
    std::sort(members.begin(), members.end(),
              [](const MenuItem* a, const MenuItem* b) { return a->index() < b->index(); });
    std::vector<kit::MenuItem> labels;
    for (const MenuItem* member : members) {
        if (member->index() == 0) {
            continue;
        }
        if (member->isSeparator()) {
            labels.push_back(kit::MenuItem::separatorItem());
        } else {
            labels.emplace_back(member->text(), member->hasCheckMark(), false,
                                std::vector<kit::MenuItem>{},
                                kLabelPrefix + QString::number(member->index()));
        }
    }
    return kit::MenuItem(QStringLiteral("Label"), false, false, std::move(labels), kLabel);
}

}  // namespace

// The menu acts on the rows selected before the press; the press selects nothing.
bool MainWindow::mlist_MouseDown(const QMouseEvent& event) {
    const int row = mlist->selectedRow();
    if (row == -1 || !kit::isContextualClick(event)) {
        return false;
    }
    const QString chosen = kit::Prompts::current().popUpMenu(contextMenuItems(row));
    if (!chosen.isEmpty()) {
        carryOutContextCommand(chosen, row);
    }
    return true;
}

// A command whose window the program does not have is left out.
std::vector<kit::MenuItem> MainWindow::contextMenuItems(int row) const {
    const seams::Registry& windows = seams::registry();
    std::vector<kit::MenuItem> items{command(QStringLiteral("Open"), kOpen)};
    if (mlist->isMyModelsMode()) {
        if (entryHasCatalogModel(row)) {
            items.push_back(
                command(QStringLiteral("Open ") + mlist->cell(row, 2), kOpenCatalogModel));
        }
        items.push_back(command(QStringLiteral("Export..."), kExport));
        items.push_back(kit::MenuItem::separatorItem());
        items.push_back(command(QStringLiteral("Delete"), kDelete));
    } else {
        if (!isSoftwareCategory(mlist->cell(row, 2)) && bool(windows.NewMyModelWindow)) {
            items.push_back(command(QStringLiteral("Add to My Models..."), kAddToMyModels));
        }
        if (bool(windows.Compare) && bool(windows.Compare_LoadComparison) &&
            bool(windows.IWCWBuildComparison)) {
            items.push_back(command(QStringLiteral("Compare"), kCompare));
        }
    }
    items.push_back(kit::MenuItem::separatorItem());
    items.push_back(labelSubmenu());
    return items;
}

// Open and Add act on the first selected row, the others on every selected row.
void MainWindow::carryOutContextCommand(const QString& identity, int row) {
    if (identity == kOpen) {
        if (mlist->isMyModelsMode()) {
            openMyModelsRow(row);
        } else {
            openSelectedCatalogModel();
        }
    } else if (identity == kOpenCatalogModel) {
        openCatalogModelOfEntry(row);
    } else if (identity == kAddToMyModels) {
        seams::registry().NewMyModelWindow(true, mlist->cell(row, ModelList::kUUIDColumn));
    } else if (identity == kCompare) {
        CompareModels();
    } else if (identity == kExport) {
        ExportMyModels();
    } else if (identity == kDelete) {
        RemoveMyModelEntry(false);
    } else if (identity.startsWith(kLabelPrefix)) {
        labelSelectedRows(identity.mid(kLabelPrefix.size()).toInt());
    }
}

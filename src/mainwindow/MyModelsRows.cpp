// My Models rows: staged one per entry in mdlist, then moved into the model list with their
// icons and sorted by the kept column; the entry selected before the load is selected again.
#include <QPixmap>
#include <numeric>
#include <vector>

#include "mainwindow/MainWindow.h"
#include "mainwindow/MyModelsCollection.h"
#include "mymodels/MyModelEntry.h"
#include "shell/InterfaceMethods.h"
#include "store/CatalogLookups.h"
#include "store/GenerateUUID.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

constexpr int kModelUUIDColumn = 3;

// The entry's identifier; an entry without one gets a new one, kept from now on.
QString entryIdentifier(plistDict& entry) {
    QString identifier = entry.GetString(MyModelEntry::UUID);
    if (identifier.isEmpty()) {
        identifier = InfoWindowMethods::VXGenerateUUID();
        entry.SetString(MyModelEntry::UUID, identifier);
    }
    return identifier;
}

int rowOfEntry(const kit::ListBox& list, const QString& identifier) {
    if (identifier.isEmpty()) {
        return -1;
    }
    for (int row = 0; row < list.rowCount(); ++row) {
        if (plistText::EqualsIgnoringCase(list.cell(row, ModelList::kUUIDColumn), identifier)) {
            return row;
        }
    }
    return -1;
}

}  // namespace

void MainWindow::MMAddModels(qint64 entryIndex, const QString& modelName,
                             const QString& modelUUID) {
    plistDict* entries = mainwindow::MyModelsEntries();
    plistDict* entry = entries != nullptr ? entries->index(entryIndex) : nullptr;
    if (entry == nullptr) {
        return;
    }
    const QString description = entry->GetString(MyModelEntry::Description);
    const QString serialNumber = entry->GetString(MyModelEntry::SerialNumber);
    mdlist->addRow(QStringList{description, serialNumber, modelName, modelUUID,
                               entryIdentifier(*entry), QString::number(entryIndex)});
}

// One sort after the move: the list's sort is stable, so the order is the one that sorting
// after every moved row would give.
void MainWindow::MigrateMyModelList() {
    const int first = mlist->rowCount();
    std::vector<int> staged(std::size_t(mdlist->rowCount()));
    std::iota(staged.begin(), staged.end(), 0);
    mlist->addRowCopies(*mdlist, staged);
    for (int row = first; row < mlist->rowCount(); ++row) {
        const QString icon = InfoWindowMethods::GetModelIndexValue(
            QStringLiteral("AppleFileIcon"), mlist->cell(row, kModelUUIDColumn));
        mlist->setCellTag(row, 0,
                          QVariant::fromValue(InterfaceMethods::VXGetModelPreviewIcon(icon)));
    }
    mlist->GetColumnSortInfo();
    const int selected = rowOfEntry(*mlist, SelectedEntryUUID);
    if (selected >= 0) {
        mlist->setSelectedRow(selected);
    }
    mlist->invalidateCell(-1, -1);
    mlist->setScrollPosition(int(PreviousScrollPosition));
}

// The search over the listed rows: the snapshot taken after every load, and the filter
// that rebuilds the list from it.
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelListPreferences.h"
#include "mainwindow/SearchMatching.h"
#include "store/AppServices.h"
#include "store/plistText.h"

namespace {

constexpr int kRowCells = 6;

QStringList rowCells(const kit::ListBox& list, int row) {
    QStringList cells;
    cells.reserve(kRowCells);
    for (int column = 0; column < kRowCells; ++column) {
        cells.append(list.cell(row, column));
    }
    return cells;
}

// Appends a copy of the row: its six cells, its picture (the tag of cell 0) and its row tag.
void copyRow(const kit::ListBox& from, int row, kit::ListBox& to) {
    to.addRow(rowCells(from, row));
    const int added = to.lastAddedRow();
    to.setCellTag(added, 0, from.cellTag(row, 0));
    to.setRowTag(added, from.rowTag(row));
}

}  // namespace

void MainWindow::CreateSearchCopy() {
    const int count = mlist->rowCount();
    SearchCache->removeAllRows();
    for (int i = 0; i < count; ++i) {
        copyRow(*mlist, i, *SearchCache);
    }
}

void MainWindow::PerformSearch(const QString& searchText, const QString& mode) {
    mlist->removeAllRows();
    const bool myModels = plistText::EqualsIgnoringCase(mode, QStringLiteral("My Models"));
    for (int j = 0; j <= SearchCache->rowCount() - 1; ++j) {
        const bool matches =
            myModels ? MMAddBySmartSearch(SearchCache->cell(j, 0), SearchCache->cell(j, 1),
                                          SearchCache->cell(j, 2), searchText)
                     : VXAddBySmartSearch(SearchCache->cell(j, 4), searchText);
        if (matches) {
            copyRow(*SearchCache, j, *mlist);
        }
    }
    mlist->setScrollPosition(mlist->scrollPosition());
}

bool MainWindow::VXAddBySmartSearch(const QString& modelUUID, const QString& searchText) {
    return SearchMatching::CatalogModelMatches(appServices().search, mainwindow::Annotations(),
                                               modelUUID, searchText);
}

bool MainWindow::MMAddBySmartSearch(const QString& description, const QString& serialNumber,
                                    const QString& modelName, const QString& searchText) {
    return SearchMatching::MyModelMatches(description, serialNumber, modelName, searchText);
}

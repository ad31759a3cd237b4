// The search over the listed rows: the snapshot taken after every load, and the filter
// that rebuilds the list from it.
#include <QTimer>
#include <vector>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelListPreferences.h"
#include "mainwindow/SearchMatching.h"
#include "mainwindow/SearchRows.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace {
constexpr int kSearchReadAheadDelayMs = 250;
}

void MainWindow::CreateSearchCopy() {
    SearchCache->take(*mlist);
    searchRows_.clear();
    QTimer::singleShot(kSearchReadAheadDelayMs, this, &MainWindow::prepareSearchRows);
}

// The search's reads that change nothing, done while the window waits for the first key:
// after the list's first paint, whose label reads add entries to the annotations.
void MainWindow::prepareSearchRows() {
    searchRows_.prepare(*SearchCache, appServices().search, mainwindow::Annotations());
}

// The matching rows are appended in one step, in snapshot order.
void MainWindow::PerformSearch(const QString& searchText, const QString& mode) {
    mlist->removeAllRows();
    const bool myModels = plistText::EqualsIgnoringCase(mode, QStringLiteral("My Models"));
    const std::vector<int> matches =
        myModels ? myModelsMatches(searchText) : catalogMatches(searchText);
    SearchCache->appendTo(*mlist, matches);
    mlist->setScrollPosition(mlist->scrollPosition());
}

std::vector<int> MainWindow::myModelsMatches(const QString& searchText) {
    std::vector<int> matches;
    for (int j = 0; j <= SearchCache->rowCount() - 1; ++j) {
        if (MMAddBySmartSearch(SearchCache->cell(j, 0), SearchCache->cell(j, 1),
                               SearchCache->cell(j, 2), searchText)) {
            matches.push_back(j);
        }
    }
    return matches;
}

std::vector<int> MainWindow::catalogMatches(const QString& searchText) {
    const auto& rows = searchRows_.rows(*SearchCache, searchIndexTexts_, appServices().search);
    const std::vector<QString>& notes = searchRows_.notes(mainwindow::Annotations());
    const SearchMatching::Query query(searchText);
    std::vector<int> matches;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (SearchMatching::CatalogModelMatches(rows[j].index, notes[j], query)) {
            matches.push_back(int(j));
        }
    }
    searchRows_.leaveTraces(mainwindow::Annotations());
    return matches;
}

bool MainWindow::VXAddBySmartSearch(const QString& modelUUID, const QString& searchText) {
    plist* annotations = mainwindow::Annotations();
    plistDict* modelData =
        annotations == nullptr ? nullptr : annotations->root()->child(QStringLiteral("ModelData"));
    return SearchMatching::CatalogModelMatches(
        searchIndexTexts_.of(appServices().search, modelUUID), modelData, modelUUID, searchText);
}

bool MainWindow::MMAddBySmartSearch(const QString& description, const QString& serialNumber,
                                    const QString& modelName, const QString& searchText) {
    return SearchMatching::MyModelMatches(description, serialNumber, modelName, searchText);
}

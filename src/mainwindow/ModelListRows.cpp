// Catalog rows of the model list: one row per model, and the lists of a category, of a
// timeline year and of the current models.
#include <QPixmap>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "mainwindow/CatalogRowText.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelListPreferences.h"
#include "shell/InterfaceMethods.h"
#include "store/ParallelWork.h"
#include "store/Preferences.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

bool largeIcons() {
    return plistText::EqualsIgnoringCase(mainwindow::IconPreviewSize(), QStringLiteral("Large"));
}

// Rows only display the record, so they read it without storing the defaults of missing
// keys into the in-memory catalog.
void addModelRow(kit::ListBox::NewRows& rows, const QString& category, qint64 modelIndex,
                 const plistDict& model, bool large) {
    QString years;
    if (large) {
        const QString discontinued = model.ReadText(QStringLiteral("Discontinued"));
        years =
            CatalogRowText::YearsText(model.ReadText(QStringLiteral("Introduction")), discontinued);
    }
    const int row = rows.add({model.ReadText(QStringLiteral("ModelName")), QString(), category,
                              QString::number(modelIndex), model.ReadText(QStringLiteral("UUID")),
                              QString::number(model.ReadInteger(QStringLiteral("SortDate")))});
    // The icon is decoded when the row is first painted.
    rows.setCellTagOnFirstRead(row, 0, [icon = model.ReadText(QStringLiteral("AppleFileIcon"))] {
        return QVariant::fromValue(InterfaceMethods::VXGetModelPreviewIcon(icon));
    });
    if (large) {
        rows.setRowTag(row, QStringList{years});
    }
}

// Below this many records another thread costs more than it saves.
constexpr qint64 kLeastRecordsPerThread = 1024;

// A category's records, its place in the list of categories, and where its records start
// among those of all the categories listed.
struct ListedRecords {
    QString category;
    std::size_t place;
    const plistDict* records;
    qint64 start;
};

std::vector<ListedRecords> listedRecords(const QStringList& categories) {
    std::vector<ListedRecords> listed;
    qint64 start = 0;
    for (std::size_t place = 0; place < std::size_t(categories.size()); ++place) {
        const QString& category = categories[qsizetype(place)];
        if (const plistDict* records = CatalogRowText::CategoryRecords(category)) {
            listed.push_back({category, place, records, start});
            start += records->count();
        }
    }
    return listed;
}

// The rows of the records from `first` to before `end`, counted over all the categories.
template <typename Test>
void addRunOfRows(kit::ListBox::NewRows& rows, const std::vector<ListedRecords>& listed,
                  qint64 first, qint64 end, const Test& passes, bool backwards, bool large) {
    for (const ListedRecords& category : listed) {
        const qint64 count = category.records->count();
        const qint64 to = std::min(end, category.start + count) - category.start;
        for (qint64 step = std::max(first, category.start) - category.start; step < to; ++step) {
            const qint64 i = backwards ? count - 1 - step : step;
            const plistDict* model = category.records->index(i);
            if (model != nullptr && passes(category.place, *model)) {
                addModelRow(rows, category.category, i, *model, large);
            }
        }
    }
}

// Adds a row for every record of the categories that passes the test (told the category's
// place in the list), category after category, each in the given order, in one step. The
// rows are made on a few threads, each a run of the records, that only read the catalog;
// the runs are then appended in order.
template <typename Test>
void addModelRows(kit::ListBox& list, const QStringList& categories, const Test& passes,
                  bool backwards = false) {
    const std::vector<ListedRecords> listed = listedRecords(categories);
    const qint64 total = listed.empty() ? 0 : listed.back().start + listed.back().records->count();
    const bool large = largeIcons();
    std::vector<kit::ListBox::NewRows> runs(
        std::size_t(store::ThreadsForWork(total, kLeastRecordsPerThread)));
    const auto runCount = qint64(runs.size());
    store::RunInParallel(runs.size(), [&](std::size_t run) {
        addRunOfRows(runs[run], listed, total * qint64(run) / runCount,
                     total * (qint64(run) + 1) / runCount, passes, backwards, large);
    });
    for (kit::ListBox::NewRows& rows : runs) {
        list.appendNewRows(rows);
    }
}

}  // namespace

void MainWindow::VXBuildModelDetails(const QString& category, qint64 modelIndex) {
    plistDict* records = CatalogRowText::CategoryRecords(category);
    if (records == nullptr || modelIndex < 0 || modelIndex > records->count() - 1) {
        return;
    }
    if (plistDict* model = records->index(modelIndex)) {
        kit::ListBox::NewRows rows;
        addModelRow(rows, category, modelIndex, *model, largeIcons());
        mlist->appendNewRows(rows);
    }
}

void MainWindow::VXAddModels(const QString& category) {
    VXAddModels(QStringList{category});
}

void MainWindow::VXAddModels(const QStringList& categories) {
    const bool hidingVintage =
        store::preferences().boolean(QStringLiteral("HideVintageandObsolete"), false);
    const qint64 direction = mainwindow::SortDirection();
    if (direction != 1 && direction != -1) {
        return;
    }
    std::vector<bool> hiding;
    for (const QString& category : categories) {
        hiding.push_back(hidingVintage && !CatalogRowText::IsSoftwareCategory(category));
    }
    addModelRows(
        *mlist, categories,
        [&hiding](std::size_t at, const plistDict& model) {
            return !hiding[at] ||
                   plistText::EqualsIgnoringCase(model.ReadText(QStringLiteral("SupportStatus")),
                                                 QStringLiteral("Supported"));
        },
        direction == -1);
}

void MainWindow::AddModelsByDate(const QString& category, const QString& year) {
    addModelRows(*mlist, {category}, [&year](std::size_t, const plistDict& model) {
        return plistText::ContainsIgnoringCase(model.ReadText(QStringLiteral("Introduction")),
                                               year);
    });
}

void MainWindow::AddByCurrentModels(const QString& category) {
    if (clist->selectedRow() == -1) {
        return;
    }
    addModelRows(*mlist, {category}, [](std::size_t, const plistDict& model) {
        return model.ReadBoolean(QStringLiteral("AppleCurrentModel"), false);
    });
}

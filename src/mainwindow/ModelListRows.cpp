// Catalog rows of the model list: one row per model, and the lists of a category, of a
// timeline year and of the current models.
#include <QPixmap>
#include <QStringList>

#include "mainwindow/CatalogRowText.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelListPreferences.h"
#include "shell/InterfaceMethods.h"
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

// Adds a row for every record of the category that passes the test, in the given order, in
// one step.
template <typename Test>
void addModelRows(kit::ListBox& list, const QString& category, Test passes,
                  bool backwards = false) {
    plistDict* records = CatalogRowText::CategoryRecords(category);
    if (records == nullptr) {
        return;
    }
    const bool large = largeIcons();
    const qint64 count = records->count();
    kit::ListBox::NewRows rows;
    for (qint64 step = 0; step < count; ++step) {
        const qint64 i = backwards ? count - 1 - step : step;
        plistDict* model = records->index(i);
        if (model != nullptr && passes(*model)) {
            addModelRow(rows, category, i, *model, large);
        }
    }
    list.appendNewRows(rows);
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
    const bool hiding =
        store::preferences().boolean(QStringLiteral("HideVintageandObsolete"), false) &&
        !CatalogRowText::IsSoftwareCategory(category);
    const qint64 direction = mainwindow::SortDirection();
    if (direction != 1 && direction != -1) {
        return;
    }
    addModelRows(
        *mlist, category,
        [hiding](const plistDict& model) {
            return !hiding ||
                   plistText::EqualsIgnoringCase(model.ReadText(QStringLiteral("SupportStatus")),
                                                 QStringLiteral("Supported"));
        },
        direction == -1);
}

void MainWindow::AddModelsByDate(const QString& category, const QString& year) {
    addModelRows(*mlist, category, [&year](const plistDict& model) {
        return plistText::ContainsIgnoringCase(model.ReadText(QStringLiteral("Introduction")),
                                               year);
    });
}

void MainWindow::AddByCurrentModels(const QString& category) {
    if (clist->selectedRow() == -1) {
        return;
    }
    addModelRows(*mlist, category, [](const plistDict& model) {
        return model.ReadBoolean(QStringLiteral("AppleCurrentModel"), false);
    });
}

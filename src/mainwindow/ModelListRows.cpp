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

qint64 recordCount(const QString& category) {
    plistDict* records = CatalogRowText::CategoryRecords(category);
    return records == nullptr ? 0 : records->count();
}

plistDict* record(const QString& category, qint64 index) {
    plistDict* records = CatalogRowText::CategoryRecords(category);
    return records == nullptr ? nullptr : records->index(index);
}

}  // namespace

void MainWindow::VXBuildModelDetails(const QString& category, qint64 modelIndex) {
    if (modelIndex < 0 || modelIndex > recordCount(category) - 1) {
        return;
    }
    plistDict* model = record(category, modelIndex);
    if (model == nullptr) {
        return;
    }
    QString years;
    if (largeIcons()) {
        const QString discontinued = model->GetString(QStringLiteral("Discontinued"));
        years = CatalogRowText::YearsText(model->GetString(QStringLiteral("Introduction")),
                                          discontinued);
    }
    const QStringList cells{model->GetString(QStringLiteral("ModelName")),
                            QString(),
                            category,
                            QString::number(modelIndex),
                            model->GetString(QStringLiteral("UUID")),
                            QString::number(model->GetInteger(QStringLiteral("SortDate")))};
    mlist->addRow(cells);
    const int row = mlist->lastAddedRow();
    mlist->setCellTag(row, 0,
                      QVariant::fromValue(InterfaceMethods::VXGetModelPreviewIcon(
                          model->GetString(QStringLiteral("AppleFileIcon")))));
    if (largeIcons()) {
        mlist->setRowTag(row, QStringList{years});
    }
}

void MainWindow::VXAddModels(const QString& category) {
    const bool hiding =
        store::preferences().boolean(QStringLiteral("HideVintageandObsolete"), false) &&
        !CatalogRowText::IsSoftwareCategory(category);
    const qint64 count = recordCount(category);
    const qint64 direction = mainwindow::SortDirection();
    if (direction != 1 && direction != -1) {
        return;
    }
    for (qint64 step = 0; step < count; ++step) {
        const qint64 i = direction == 1 ? step : count - 1 - step;
        if (hiding) {
            plistDict* model = record(category, i);
            if (model == nullptr ||
                !plistText::EqualsIgnoringCase(model->GetString(QStringLiteral("SupportStatus")),
                                               QStringLiteral("Supported"))) {
                continue;
            }
        }
        VXBuildModelDetails(category, i);
    }
}

void MainWindow::AddModelsByDate(const QString& category, const QString& year) {
    for (qint64 i = 0; i <= recordCount(category) - 1; ++i) {
        plistDict* model = record(category, i);
        if (model != nullptr && plistText::ContainsIgnoringCase(
                                    model->GetString(QStringLiteral("Introduction")), year)) {
            VXBuildModelDetails(category, i);
        }
    }
}

void MainWindow::AddByCurrentModels(const QString& category) {
    if (clist->selectedRow() == -1) {
        return;
    }
    for (qint64 i = 0; i <= recordCount(category) - 1; ++i) {
        plistDict* model = record(category, i);
        if (model != nullptr && model->GetBoolean(QStringLiteral("AppleCurrentModel"), false)) {
            VXBuildModelDetails(category, i);
        }
    }
}

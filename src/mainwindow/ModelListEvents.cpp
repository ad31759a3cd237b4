// The model list's events: opening, selection, heading clicks, double-click and keys.
#include <QGuiApplication>

#include "app/Application.h"
#include "mainwindow/CatalogRowText.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/ModelListPreferences.h"
#include "mainwindow/MyModelsCollection.h"
#include "mymodels/MyModelEntry.h"
#include "shell/Menu.h"
#include "store/AppServices.h"
#include "store/CatalogLookups.h"
#include "store/Preferences.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

qint64 integerValue(const QString& text) {
    return plistText::TextToNumber(text).integer;
}

bool isOpeningKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            break;
    }
    const QString text = event.text();
    return text == QString(QChar(13)) || text == QString(QChar(3)) || text == QString(QChar(32));
}

bool optionKeyDown() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

bool modelExists(const QString& category, qint64 index) {
    plistDict* records = CatalogRowText::CategoryRecords(category);
    return records != nullptr && index >= 0 && index < records->count() &&
           records->index(index) != nullptr;
}

QString countText(int rows) {
    return QString::number(rows) +
           (rows > 1 ? QStringLiteral(" models") : QStringLiteral(" model"));
}

}  // namespace

void MainWindow::mlist_Open() {
    mlist->setHeading(0, QStringLiteral("Name"));
    mlist->setHeading(1, QStringLiteral("Serial Number"));
    mlist->setHeading(2, QStringLiteral("Type"));
}

void MainWindow::mlist_Change() {
    Menu::Instance().enableMenuItems();
    items->setText(countText(mlist->rowCount()));
    if (items->text() == QStringLiteral("0 model")) {
        items->setText(QStringLiteral("No category selected."));
    }
    const int row = mlist->selectedRow();
    const int label = row == -1 ? 1 : mlist->rowLabel(row);
    App().ApplyLabels(label > 1 ? label : 1);
    if (MainToolbarReady) {
        MainToolbar->BtEditorRemoveEnabled(removeSegmentShouldBeEnabled());
    }
}

bool MainWindow::mlist_SortColumn(int column) {
    store::preferences().setInteger(QStringLiteral("MainWindowSortedColumn"), column);
    store::preferences().setInteger(QStringLiteral("MainWindowColumnSortDirection"),
                                    qint64(mlist->columnSortDirection(column)));
    return false;
}

void MainWindow::mlist_DoubleClick() {
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        openSelectedCatalogModel();
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        const int row = mlist->selectedRow();
        if (row == -1) {
            return;
        }
        if (optionKeyDown()) {
            openCatalogModelOfEntry(row);
        } else {
            openSelectedMyModel();
        }
    }
}

bool MainWindow::mlist_KeyDown(const QKeyEvent& event) {
    if (!isOpeningKey(event)) {
        return false;
    }
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        openSelectedCatalogModel();
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        openSelectedMyModel();
    }
    return true;
}

// A row opens the model at its category and index, when the catalog still has it.
void MainWindow::openSelectedCatalogModel() {
    const int row = mlist->selectedRow();
    if (row == -1) {
        return;
    }
    const QString category = mlist->cell(row, 2);
    const qint64 index = integerValue(mlist->cell(row, 3));
    if (modelExists(category, index)) {
        App().OpenInfoWindow(mlist->cell(row, 0), category, index);
    }
}

void MainWindow::openSelectedMyModel() {
    const int row = mlist->selectedRow();
    if (row != -1) {
        openMyModelsRow(row);
    }
}

// The entry is found by its UUID as the collection holds it now: the row's index may be
// stale, and a deleted entry opens nothing.
void MainWindow::openMyModelsRow(int row) {
    const QString uuid = mlist->cell(row, ModelList::kUUIDColumn);
    const qint64 index = mainwindow::MyModelsEntryIndex(uuid);
    if (index != -1) {
        App().OpenMyModelWindow(uuid, index);
    }
}

// Catalog model names need not be unique, so the model is found by its UUID.
bool MainWindow::entryHasCatalogModel(int row) const {
    const QString modelUUID = mlist->cell(row, 3);
    return !modelUUID.trimmed().isEmpty() &&
           !plistText::EqualsIgnoringCase(modelUUID, MyModelEntry::NoModelUUID);
}

void MainWindow::openCatalogModelOfEntry(int row) {
    if (entryHasCatalogModel(row)) {
        InfoWindowMethods::OpenModelByType(QStringLiteral("UUID"), mlist->cell(row, 3));
    }
}

// The model list's events: opening, selection, heading clicks, double-click and keys.
#include <QGuiApplication>

#include "mainwindow/CatalogRowText.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/ModelListPreferences.h"
#include "mainwindow/ModelListSeams.h"
#include "seams/Seams.h"
#include "shell/Menu.h"
#include "store/AppServices.h"
#include "store/CatalogLookups.h"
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
    const mainwindow::ModelListSeams& seams = mainwindow::modelListSeams();
    Menu::Instance().enableMenuItems();
    items->setText(countText(mlist->rowCount()));
    if (items->text() == QStringLiteral("0 model")) {
        items->setText(QStringLiteral("No category selected."));
    }
    const int row = mlist->selectedRow();
    const int label = row == -1 ? 1 : mlist->rowLabel(row);
    if (seams.ApplyLabels) {
        seams.ApplyLabels(label > 1 ? label : 1);
    }
    if (MainToolbarReady) {
        MainToolbar->BtEditorRemoveEnabled(removeSegmentShouldBeEnabled());
    }
}

bool MainWindow::mlist_SortColumn(int column) {
    mainwindow::SetPreferenceInteger(QStringLiteral("MainWindowSortedColumn"), column);
    mainwindow::SetPreferenceInteger(QStringLiteral("MainWindowColumnSortDirection"),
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
            InfoWindowMethods::OpenModelByType(QStringLiteral("ModelName"), mlist->cell(row, 2));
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
        seams::registry().OpenInfoWindow(mlist->cell(row, 0), category, index);
    }
}

void MainWindow::openSelectedMyModel() {
    const int row = mlist->selectedRow();
    const auto& open = mainwindow::modelListSeams().OpenMyModelWindow;
    if (row != -1 && open) {
        open(mlist->cell(row, 3), integerValue(mlist->cell(row, 5)));
    }
}

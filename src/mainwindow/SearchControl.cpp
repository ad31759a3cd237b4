// Starting, clearing and cancelling searches of the model list.
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "store/plistText.h"

namespace {

QString searchingHeader(const kit::ListBox& list) {
    return QStringLiteral("Searching \"") + list.cell(list.selectedRow(), 0) + QStringLiteral("\"");
}

}  // namespace

// The wheel shows while a load or a search runs. A text that arrives then is kept, the
// latest one only, and searched for when the running work ends.
void MainWindow::SearchStart(const QString& text) {
    if (clist->selectedRow() == -1 && mmlist->selectedRow() == -1) {
        return;
    }
    if (!itemwheel->isHidden()) {
        pendingSearch_ = text;
        return;
    }
    pendingSearch_.reset();
    itemwheel->setVisible(true);
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        PerformSearch(text, QStringLiteral("Standard"));
        categorytext->setText(searchingHeader(*clist));
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        PerformSearch(text, QStringLiteral("My Models"));
        categorytext->setText(searchingHeader(*mmlist));
    }
    itemwheel->setVisible(false);
    ApplyPendingSearch();
}

void MainWindow::ApplyPendingSearch() {
    if (!pendingSearch_ || !itemwheel->isHidden()) {
        return;
    }
    const QString text = *pendingSearch_;
    pendingSearch_.reset();
    SearchStart(text);
}

void MainWindow::SearchCleared() {
    pendingSearch_.reset();
    const QString lastList = mainwindow::LastList();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        clist->setSelectedRow(clist->selectedRow());
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        mmlist->setSelectedRow(mmlist->selectedRow());
    }
}

void MainWindow::ClearSearch_Action() {
    SearchCleared();
}

void MainWindow::PushButton1_Action() {
    if (MainToolbar != nullptr) {
        MainToolbar->SearchField->setText(QString());
    }
    SearchCleared();
}

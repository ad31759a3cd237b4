#include "mainwindow/SearchSnapshot.h"

SearchSnapshot::SearchSnapshot(int columnCount, QWidget* parent)
    : kit::ListBox(columnCount, parent) {}

void SearchSnapshot::take(const kit::ListBox& list) {
    rows_ = list.detachedRowCopies();
}

void SearchSnapshot::appendTo(kit::ListBox& list, const std::vector<int>& rows) const {
    list.addRowCopies(rows_, rows);
}

const QTreeWidgetItem* SearchSnapshot::row(int row) const {
    return row >= 0 && row < rowCount() ? rows_[std::size_t(row)].get() : nullptr;
}

QString SearchSnapshot::cell(int row, int column) const {
    const QTreeWidgetItem* item = this->row(row);
    return item != nullptr ? item->text(column) : QString();
}

QVariant SearchSnapshot::cellTag(int row, int column) const {
    const QTreeWidgetItem* item = this->row(row);
    return item != nullptr ? item->data(column, CellTagRole) : QVariant();
}

QVariant SearchSnapshot::rowTag(int row) const {
    const QTreeWidgetItem* item = this->row(row);
    return item != nullptr ? item->data(0, RowTagRole) : QVariant();
}

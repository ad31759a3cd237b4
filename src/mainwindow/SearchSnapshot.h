#pragma once

#include <vector>

#include "kit/ListBox.h"

// The hidden list of the search snapshot. Its rows are not items of the control: it keeps
// detached copies of the model list's rows, which share their cells and tags with them, so
// taking a snapshot copies no values and builds no list. A search appends rows back to the
// list from here.
class SearchSnapshot : public kit::ListBox {
  public:
    explicit SearchSnapshot(int columnCount, QWidget* parent = nullptr);

    // Replaces the snapshot with the rows the list holds now.
    void take(const kit::ListBox& list);
    // Appends the snapshot rows to the list, in the order given.
    void appendTo(kit::ListBox& list, const std::vector<int>& rows) const;

    // The snapshot rows, read as a list's rows are.
    int rowCount() const { return int(rows_.size()); }
    QString cell(int row, int column) const;
    QVariant cellTag(int row, int column) const;
    QVariant rowTag(int row) const;

  private:
    const QTreeWidgetItem* row(int row) const;

    kit::ListBox::DetachedRows rows_;
};

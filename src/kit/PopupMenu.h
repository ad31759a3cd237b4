#pragma once

#include <QComboBox>
#include <QIcon>

namespace kit {

// A pop-up menu of text rows and separators. Each row may carry a text tag and a picture.
// No row is selected (-1) until one is chosen. SelectionChanged follows every change of
// the selected row, whether the user or code made it.
class PopupMenu : public QComboBox {
    Q_OBJECT

  public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void RemoveAllRows();
    void AddRow(const QString& text);
    void AddSeparator();
    int RowCount() const { return count(); }
    // The index of the row added last, -1 when the menu is empty.
    int LastAddedRowIndex() const { return count() - 1; }
    QString RowText(int row) const { return itemText(row); }
    bool IsSeparator(int row) const;

    void SetRowTag(int row, const QString& tag);
    QString RowTag(int row) const;
    void SetRowPicture(int row, const QIcon& picture);
    QIcon RowPicture(int row) const { return itemIcon(row); }

    int SelectedRowIndex() const { return currentIndex(); }
    void SetSelectedRowIndex(int row) { setCurrentIndex(row); }
    // The tag of the selected row; empty when none is selected.
    QString SelectedTag() const { return RowTag(currentIndex()); }

  signals:
    void SelectionChanged(int row);
};

}  // namespace kit

#include "mainwindow/SidebarRow.h"

#include "kit/ListBox.h"
#include "shell/SidebarIcons.h"
#include "store/plistText.h"

namespace sidebar {

bool SameText(const QString& a, const QString& b) {
    return plistText::EqualsIgnoringCase(a, b);
}

QString RowTag(const kit::ListBox& list, int row) {
    return list.rowTag(row).toString();
}

QString RowText(const kit::ListBox& list, int row) {
    return list.cell(row, 0);
}

QString SelectedText(const kit::ListBox& list) {
    const int row = list.selectedRow();
    return row < 0 ? QString() : list.cell(row, 0);
}

bool IsGroupRow(const kit::ListBox& list, int row) {
    return row >= 0 && row < list.rowCount() && SameText(list.cell(row, 1), kGroupCell);
}

bool IsSmartCategoryRow(const kit::ListBox& list, int row) {
    return row >= 0 && row < list.rowCount() && SameText(RowTag(list, row), kTagSmartCategory) &&
           !SameText(RowText(list, row), kSmartCategoriesText);
}

QPixmap RowIcon(const QString& tag) {
    return InfoWindowMethods::SidebarIcons(tag, true);
}

}  // namespace sidebar

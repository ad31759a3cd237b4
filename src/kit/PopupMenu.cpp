#include "kit/PopupMenu.h"

namespace kit {
namespace {

constexpr int kTagRole = Qt::UserRole + 1;

}  // namespace

// A click or Tab gives it the focus, the wheel does not: the wheel scrolls what it stands in.
PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::SelectionChanged);
}

void PopupMenu::RemoveAllRows() {
    clear();
}

void PopupMenu::AddRow(const QString& text) {
    addItem(text);
}

void PopupMenu::AddSeparator() {
    insertSeparator(count());
}

bool PopupMenu::IsSeparator(int row) const {
    return itemData(row, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

void PopupMenu::SetRowTag(int row, const QString& tag) {
    setItemData(row, tag, kTagRole);
}

QString PopupMenu::RowTag(int row) const {
    return itemData(row, kTagRole).toString();
}

void PopupMenu::SetRowPicture(int row, const QIcon& picture) {
    setItemIcon(row, picture);
}

}  // namespace kit

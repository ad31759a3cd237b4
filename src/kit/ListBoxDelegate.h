#pragma once

#include <QStyledItemDelegate>

namespace kit {

class ListBox;

// Draws a list box's cells: the owner's background and text handlers first, the list's
// own selection highlight and one-line text where they answer "not handled".
class ListBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit ListBoxDelegate(ListBox& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    void paintText(QPainter& g, const QStyleOptionViewItem& option, const QModelIndex& index,
                   int row) const;

    ListBox& list_;
};

}  // namespace kit

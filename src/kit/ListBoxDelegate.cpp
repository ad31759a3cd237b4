#include "kit/ListBoxDelegate.h"

#include <QApplication>
#include <QPainter>

#include "kit/ListBox.h"

namespace kit {
namespace {

constexpr int kCheckGap = 2;

QColor textColor(const QStyleOptionViewItem& option) {
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QPalette::ColorRole role =
        option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    return option.palette.color(group, role);
}

}  // namespace

ListBoxDelegate::ListBoxDelegate(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const int row = list_.rowOf(list_.itemFromIndex(index));
    const QStyle* style = opt.widget != nullptr ? opt.widget->style() : QApplication::style();
    if (!list_.paintCellBackground(*painter, row, index.column(), opt.rect)) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    }
    if (opt.features.testFlag(QStyleOptionViewItem::HasCheckIndicator)) {
        // The text area starts after the check box, where a click toggles it.
        QStyleOptionViewItem check(opt);
        check.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, opt.widget);
        check.state &= ~QStyle::State_HasFocus;
        check.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);
        opt.rect.setLeft(check.rect.right() + 1 + kCheckGap);
    }
    paintText(*painter, opt, index, row);
}

void ListBoxDelegate::paintText(QPainter& g, const QStyleOptionViewItem& option,
                                const QModelIndex& index, int row) const {
    const QRect& cell = option.rect;
    g.save();
    g.translate(cell.topLeft());
    g.setClipRect(QRect(QPoint(), cell.size()));
    g.setFont(option.font);
    g.setPen(textColor(option));
    const QFontMetrics metrics(option.font);
    const QPoint text(list_.textOffset(list_.itemFromIndex(index), index.column()),
                      (cell.height() - metrics.height()) / 2 + metrics.ascent());
    if (!list_.paintCellText(g, row, index.column(), text, cell)) {
        const QString shown = g.fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(),
                                                         Qt::ElideRight, cell.width() - text.x());
        g.drawText(text, shown);
    }
    g.restore();
}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (list_.defaultRowHeight() > 0) {
        size.setHeight(list_.defaultRowHeight());
    }
    return size;
}

}  // namespace kit

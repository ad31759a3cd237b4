#include "kit/ToolbarItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>

namespace kit {

ToolbarItem::ToolbarItem(const QString& itemIdentifier, QWidget* parent)
    : QWidget(parent), identifier_(itemIdentifier), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    setObjectName(itemIdentifier);
}

QString ToolbarItem::itemIdentifier() const {
    return identifier_;
}

void ToolbarItem::setLabel(const QString& label) {
    label_ = label;
    if (action_) {
        action_->setText(label);
    }
}

QString ToolbarItem::label() const {
    return label_;
}

void ToolbarItem::setPaletteLabel(const QString& paletteLabel) {
    paletteLabel_ = paletteLabel;
}

QString ToolbarItem::paletteLabel() const {
    return paletteLabel_;
}

void ToolbarItem::setView(QWidget* view) {
    if (view_ == view) {
        return;
    }
    delete view_;
    view_ = view;
    if (view_) {
        layout_->addWidget(view_);
    }
}

QWidget* ToolbarItem::view() const {
    return view_;
}

void ToolbarItem::setItemHidden(bool hidden) {
    hidden_ = hidden;
    if (action_) {
        action_->setVisible(!hidden);
    }
}

bool ToolbarItem::isItemHidden() const {
    return hidden_;
}

QSize ToolbarItem::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (maximumWidth() < QWIDGETSIZE_MAX) {
        hint.setWidth(maximumWidth());
    }
    return hint;
}

// The toolbar's action hands its own enabled state to the item whenever it changes (shown,
// hidden, relabelled), so the item's state is kept in the action.
void ToolbarItem::setItemEnabled(bool enabled) {
    enabled_ = enabled;
    if (action_ != nullptr) {
        action_->setEnabled(enabled);
    }
    setEnabled(enabled);
}

void ToolbarItem::setSelected(bool selected) {
    selected_ = selected;
    if (auto* button = qobject_cast<QAbstractButton*>(view_.data());
        button != nullptr && button->isCheckable()) {
        button->setChecked(selected);
    }
}

void ToolbarItem::setToolbarAction(QAction* action) {
    action_ = action;
    action_->setText(label_);
    action_->setVisible(!hidden_);
    action_->setEnabled(enabled_);
}

}  // namespace kit

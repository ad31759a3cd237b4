#include "kit/ToolbarItem.h"

#include <QAction>
#include <QEvent>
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

// The toolbar's action gives its own enabled state to the item whenever it changes (shown,
// hidden, relabelled): it follows the item's.
void ToolbarItem::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        syncActionEnabled();
    }
}

void ToolbarItem::syncActionEnabled() {
    const bool enabled = !testAttribute(Qt::WA_Disabled);
    if (action_ != nullptr && action_->isEnabled() != enabled) {
        action_->setEnabled(enabled);
    }
}

void ToolbarItem::setToolbarAction(QAction* action) {
    action_ = action;
    action_->setText(label_);
    syncActionEnabled();
    action_->setVisible(!hidden_);
}

}  // namespace kit

#include "kit/Toolbar.h"

#include <QEvent>

#include "kit/ToolbarItem.h"

namespace kit {

const QString Toolbar::FlexibleSpaceItemIdentifier = QStringLiteral("NSToolbarFlexibleSpaceItem");

Toolbar::Toolbar(const QString& identifier, QWidget* parent)
    : QToolBar(parent), identifier_(identifier) {
    setObjectName(identifier);
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QString Toolbar::identifier() const {
    return identifier_;
}

void Toolbar::appendItem(ToolbarItem* item) {
    const QString key = item->itemIdentifier().toCaseFolded();
    if (!itemsByFoldedIdentifier_.contains(key)) {
        itemsByFoldedIdentifier_.insert(key, item);
    }
    item->setToolbarAction(addWidget(item));
    appendIdentifier(item->itemIdentifier());
}

void Toolbar::appendFlexibleSpace() {
    auto* space = new QWidget(this);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(space);
    appendIdentifier(FlexibleSpaceItemIdentifier);
}

ToolbarItem* Toolbar::itemForItemIdentifier(const QString& identifier) const {
    return itemsByFoldedIdentifier_.value(identifier.toCaseFolded(), nullptr);
}

QStringList Toolbar::allowedItemIdentifiers() const {
    return allowed_;
}

QStringList Toolbar::defaultItemIdentifiers() const {
    return defaults_;
}

QStringList Toolbar::selectableItemIdentifiers() const {
    return {};
}

void Toolbar::setSelectedItemIdentifier(const QString& identifier) {
    const QStringList selectable = selectableItemIdentifiers();
    if (!selectable.contains(identifier, Qt::CaseInsensitive)) {
        return;
    }
    selected_.clear();
    for (ToolbarItem* item : itemsByFoldedIdentifier_) {
        const bool chosen = item->itemIdentifier().compare(identifier, Qt::CaseInsensitive) == 0;
        item->setSelected(chosen);
        if (chosen) {
            selected_ = item->itemIdentifier();
        }
    }
}

void Toolbar::attachTo(QWidget* window) {
    if (window_) {
        window_->removeEventFilter(this);
    }
    window_ = window;
    setParent(window);
    window->installEventFilter(this);
    fitToWindow();
    show();
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        fitToWindow();
    }
    return QToolBar::eventFilter(watched, event);
}

void Toolbar::appendIdentifier(const QString& identifier) {
    allowed_.append(identifier);
    defaults_.append(identifier);
}

void Toolbar::fitToWindow() {
    if (window_) {
        setGeometry(0, window_->contentsRect().top(), window_->width(), sizeHint().height());
    }
}

}  // namespace kit

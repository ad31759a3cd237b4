#include "shell/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "shell/ShortcutText.h"

namespace {

const QString separatorCaption = QStringLiteral("-");

QAction::MenuRole roleOf(MenuItemKind kind) {
    switch (kind) {
        case MenuItemKind::ApplicationMenu:
            return QAction::ApplicationSpecificRole;
        case MenuItemKind::Preferences:
            return QAction::PreferencesRole;
        case MenuItemKind::Quit:
            return QAction::QuitRole;
        case MenuItemKind::Plain:
            break;
    }
    return QAction::NoRole;
}

// Doubled ampersands show as one and make no mnemonic.
QString literalCaption(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

MenuItem::MenuItem(const QString& name, MenuItemKind kind)
    : name_(name), kind_(kind), action_(new QAction) {
    action_->setMenuRole(roleOf(kind));
}

MenuItem::~MenuItem() {
    children_.clear();
    delete menu_;
    delete action_;
}

void MenuItem::setText(const QString& text) {
    text_ = text;
    showCaption();
}

bool MenuItem::isSeparator() const {
    return separatorAllowed_ && text_ == separatorCaption;
}

void MenuItem::setSeparatorAllowed(bool allowed) {
    separatorAllowed_ = allowed;
    showCaption();
}

// A separator shows a line only: styles draw a separator's text as a section heading.
void MenuItem::showCaption() {
    action_->setSeparator(isSeparator());
    action_->setText(isSeparator() ? QString() : literalCaption(text_));
}

void MenuItem::setShortcut(const QString& shortcut) {
    shortcut_ = shortcut;
    action_->setShortcut(ShortcutText::keySequence(shortcut));
}

void MenuItem::setVisible(bool visible) {
    visible_ = visible;
    action_->setVisible(visible);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::setCheckMark(bool checked) {
    checked_ = checked;
    showCheckMark();
}

void MenuItem::showCheckMark() {
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

MenuItem* MenuItem::child(int position) const {
    if (position < 0 || position >= count()) {
        return nullptr;
    }
    return children_[std::size_t(position)].get();
}

int MenuItem::positionOf(const MenuItem* child) const {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [child](const auto& c) { return c.get() == child; });
    return found == children_.end() ? -1 : int(found - children_.begin());
}

void MenuItem::append(std::unique_ptr<MenuItem> child) {
    insert(count(), std::move(child));
}

void MenuItem::insert(int position, std::unique_ptr<MenuItem> child) {
    QMenu* shown = ensureMenu();
    QAction* before = position < count() ? children_[std::size_t(position)]->action() : nullptr;
    shown->insertAction(before, child->action());
    child->parent_ = this;
    children_.insert(children_.begin() + position, std::move(child));
}

std::unique_ptr<MenuItem> MenuItem::take(MenuItem* child) {
    const int position = positionOf(child);
    if (position < 0) {
        return nullptr;
    }
    std::unique_ptr<MenuItem> taken = std::move(children_[std::size_t(position)]);
    children_.erase(children_.begin() + position);
    menu_->removeAction(taken->action());
    taken->parent_ = nullptr;
    return taken;
}

QMenu* MenuItem::ensureMenu() {
    if (menu_ == nullptr) {
        menu_ = new QMenu;
        action_->setMenu(menu_);
    }
    return menu_;
}

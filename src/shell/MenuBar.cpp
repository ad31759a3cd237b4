#include "shell/MenuBar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <exception>
#include <iostream>

#include "shell/QuitApplication.h"
#include "shell/StandardEditCommands.h"
#include "shell/WindowCommands.h"
#include "store/VXError.h"
#include "store/plistText.h"

// Who a command would go to right now, in dispatch order.
struct MenuBar::Route {
    MenuHandlerTarget* control = nullptr;
    std::unique_ptr<StandardEditCommands> controlEditing;
    MenuHandlerTarget* window = nullptr;
    MenuHandlerTarget* application = nullptr;

    std::vector<MenuHandlerTarget*> targets() const {
        std::vector<MenuHandlerTarget*> order;
        for (MenuHandlerTarget* target :
             {control, static_cast<MenuHandlerTarget*>(controlEditing.get()), window,
              application}) {
            if (target != nullptr) {
                order.push_back(target);
            }
        }
        return order;
    }
};

namespace {

// A sheet or dialog that registered handlers takes the commands while it is active;
// otherwise the frontmost window of the program does.
QWidget* commandWindow() {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && menuHandlerTargetOf(active) != nullptr) {
        return active;
    }
    return shell::frontmostWindow();
}

bool isNamed(const MenuItem* item, const QString& name) {
    return plistText::EqualsIgnoringCase(item->name(), name);
}

// Keys a text field keeps even when a menu item has them: typing, plain or Shift
// navigation and the standard editing keys.
bool isFieldEditingKey(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers commandModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!(key.modifiers() & commandModifiers)) {
        return true;
    }
    constexpr QKeySequence::StandardKey editing[] = {QKeySequence::Undo,  QKeySequence::Redo,
                                                     QKeySequence::Cut,   QKeySequence::Copy,
                                                     QKeySequence::Paste, QKeySequence::SelectAll};
    return std::any_of(
        std::begin(editing), std::end(editing),
        [&key](QKeySequence::StandardKey standard) { return key.matches(standard); });
}

}  // namespace

MenuBar::MenuBar() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

MenuBar::~MenuBar() {
    for (const QPointer<QMenuBar>& bar : bars_) {
        delete bar.data();
    }
}

MenuItem* MenuBar::appendMenu(std::unique_ptr<MenuItem> menu) {
    MenuItem* added = menu.get();
    menus_.push_back(std::move(menu));
    added->ensureMenu();
    added->setEnabled(true);
    wire(added);
    for (const QPointer<QMenuBar>& bar : bars_) {
        if (bar) {
            bar->addAction(added->action());
        }
    }
    return added;
}

MenuItem* MenuBar::append(MenuItem* parent, std::unique_ptr<MenuItem> item) {
    const bool hadMenu = parent->menu() != nullptr;
    MenuItem* added = item.get();
    parent->append(std::move(item));
    if (!hadMenu) {
        wire(parent);
    }
    wire(added);
    return added;
}

MenuItem* MenuBar::menuAt(int position) const {
    if (position < 0 || position >= menuCount()) {
        return nullptr;
    }
    return menus_[std::size_t(position)].get();
}

void MenuBar::forEachItem(const std::function<void(MenuItem*)>& visit) const {
    const std::function<void(MenuItem*)> walk = [&](MenuItem* item) {
        visit(item);
        for (int i = 0; i < item->count(); ++i) {
            walk(item->child(i));
        }
    };
    for (const auto& menu : menus_) {
        walk(menu.get());
    }
}

MenuItem* MenuBar::findItem(const QString& name) const {
    MenuItem* found = nullptr;
    forEachItem([&](MenuItem* item) {
        if (found == nullptr && isNamed(item, name)) {
            found = item;
        }
    });
    return found;
}

std::vector<MenuItem*> MenuBar::members(const QString& arrayName) const {
    std::vector<MenuItem*> found;
    forEachItem([&](MenuItem* item) {
        if (item->isArrayMember() && isNamed(item, arrayName)) {
            found.push_back(item);
        }
    });
    return found;
}

MenuItem* MenuBar::findMember(const QString& arrayName, int index) const {
    for (MenuItem* member : members(arrayName)) {
        if (member->index() == index) {
            return member;
        }
    }
    return nullptr;
}

void MenuBar::allowSeparatorMember(const QString& arrayName, int index) {
    separatorMembers_.insert(arrayName.toCaseFolded(), index);
}

MenuItem* MenuBar::newMember(const QString& arrayName) {
    const QString key = arrayName.toCaseFolded();
    const auto model = templates_.constFind(key);
    if (model == templates_.constEnd()) {
        throw VXError(QStringLiteral("No menu item array is named ") + arrayName);
    }
    const std::vector<MenuItem*> existing = members(arrayName);
    MenuItem* last =
        existing.empty()
            ? nullptr
            : *std::max_element(existing.begin(), existing.end(),
                                [](MenuItem* a, MenuItem* b) { return a->index() < b->index(); });
    auto member = std::make_unique<MenuItem>(model->name);
    member->setAutoEnabled(model->autoEnabled);
    member->setIndex(last != nullptr ? last->index() + 1 : 1);
    member->setSeparatorAllowed(separatorMembers_.value(key, -1) == member->index());
    member->setText(model->text);
    MenuItem* parent = last != nullptr ? last->parent() : model->parent;
    const int position = last != nullptr ? parent->positionOf(last) + 1 : parent->count();
    MenuItem* added = member.get();
    parent->insert(position, std::move(member));
    wire(added);
    return added;
}

void MenuBar::remove(MenuItem* item) {
    if (item == nullptr) {
        return;
    }
    if (item->parent() != nullptr) {
        item->parent()->take(item);
        return;
    }
    std::erase_if(menus_, [item](const auto& menu) { return menu.get() == item; });
}

void MenuBar::wire(MenuItem* item) {
    if (item->index() == 0) {
        templates_.insert(item->name().toCaseFolded(), Template{item->name(), item->autoEnabled(),
                                                                item->text(), item->parent()});
    }
    if (item->menu() != nullptr) {
        connect(item->menu(), &QMenu::aboutToShow, this, &MenuBar::enableMenuItems,
                Qt::UniqueConnection);
    } else {
        connect(item->action(), &QAction::triggered, this, [this, item] { triggered(item); });
    }
}

MenuBar::Route MenuBar::route() {
    Route route;
    for (QWidget* control = QApplication::focusWidget(); control != nullptr && !control->isWindow();
         control = control->parentWidget()) {
        route.control = menuHandlerTargetOf(control);
        route.controlEditing = StandardEditCommands::forControl(control);
        if (route.control != nullptr || route.controlEditing != nullptr) {
            break;
        }
    }
    route.window = menuHandlerTargetOf(commandWindow());
    route.application = &applicationHandlers_;
    return route;
}

void MenuBar::enableMenuItems() {
    const Route now = route();
    const std::vector<MenuHandlerTarget*> targets = now.targets();
    forEachItem([&](MenuItem* item) {
        if (item->parent() == nullptr) {
            return;
        }
        bool enabled = false;
        if (item->autoEnabled()) {
            enabled = item->kind() == MenuItemKind::Quit ||
                      std::any_of(targets.begin(), targets.end(), [item](MenuHandlerTarget* t) {
                          return t->hasMenuHandler(item->name());
                      });
        }
        item->setEnabled(enabled);
    });
    for (MenuHandlerTarget* target : {now.application, now.window, now.control,
                                      static_cast<MenuHandlerTarget*>(now.controlEditing.get())}) {
        if (target != nullptr) {
            target->enableMenuItems(*this);
        }
    }
    for (const auto& menu : menus_) {
        enableSubmenus(menu.get());
    }
}

bool MenuBar::isAnswered(const QString& itemName) {
    const Route now = route();
    const std::vector<MenuHandlerTarget*> targets = now.targets();
    return std::any_of(targets.begin(), targets.end(), [&itemName](MenuHandlerTarget* target) {
        return target->hasMenuHandler(itemName);
    });
}

bool MenuBar::enableSubmenus(MenuItem* item) {
    bool anyChild = false;
    for (int i = 0; i < item->count(); ++i) {
        MenuItem* child = item->child(i);
        if (enableSubmenus(child) && child->isVisible() && !child->isSeparator()) {
            anyChild = true;
        }
    }
    if (anyChild && item->parent() != nullptr && !item->isEnabled()) {
        item->setEnabled(true);
    }
    return item->isEnabled();
}

bool MenuBar::dispatch(const QString& itemName, int index) {
    const Route now = route();
    for (MenuHandlerTarget* target : now.targets()) {
        if (target->hasMenuHandler(itemName) && target->handleMenu(itemName, index)) {
            return true;
        }
    }
    return false;
}

bool MenuBar::choose(const QString& itemName) {
    enableMenuItems();
    return carryOut(findItem(itemName));
}

bool MenuBar::chooseMember(const QString& arrayName, int index) {
    enableMenuItems();
    return carryOut(findMember(arrayName, index));
}

bool MenuBar::carryOut(MenuItem* item) {
    for (MenuItem* at = item; at != nullptr && at->parent() != nullptr; at = at->parent()) {
        if (!at->isVisible() || !at->isEnabled() || at->isSeparator()) {
            return false;
        }
    }
    if (item == nullptr) {
        return false;
    }
    if (item->kind() == MenuItemKind::Quit) {
        shell::quitApplication();
        return true;
    }
    return dispatch(item->name(), item->isArrayMember() ? item->index() : 0);
}

void MenuBar::triggered(MenuItem* item) {
    item->showCheckMark();
    try {
        if (item->kind() == MenuItemKind::Quit) {
            shell::quitApplication();
        } else {
            dispatch(item->name(), item->isArrayMember() ? item->index() : 0);
        }
    } catch (const std::exception& error) {
        std::cerr << "Vellotrix: the menu command " << item->name().toStdString()
                  << " failed: " << error.what() << '\n';
    }
}

QMenuBar* MenuBar::createMenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    for (const auto& menu : menus_) {
        bar->addAction(menu->action());
    }
    bars_.append(bar);
    return bar;
}

bool MenuBar::isItemShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    bool found = false;
    forEachItem([&](MenuItem* item) { found = found || item->action()->shortcut() == pressed; });
    return found;
}

// A menu item's shortcut goes to the menu bar before the focused field's own binding of it.
bool MenuBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::ControlModifier)) {
            enableMenuItems();
        }
        if (!isFieldEditingKey(*key) && isItemShortcut(*key)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

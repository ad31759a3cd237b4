#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "shell/MenuHandlers.h"
#include "shell/MenuItem.h"

class QKeyEvent;
class QMenuBar;
class QWidget;

// The application's one menu bar: its menus and items, found by name, and the rules by
// which a chosen item reaches its handler. Every window shows the same items through a
// QMenuBar of its own (createMenuBar). Item names ignore letter case.
//
// Enabling pass (enableMenuItems), run before a menu opens and before a shortcut is
// matched: every item is disabled; items with automatic enabling are enabled when a
// handler for their name is registered where the command would go (the quit item always);
// then the enabling events of the application, the frontmost window and the focused control
// run, in that order; last, a submenu is usable when one of its items is enabled.
//
// Shortcuts: an item's shortcut wins over the focused field's own binding of the same keys,
// except the standard editing keys (undo, redo, cut, copy, paste, select all).
//
// Dispatch: the focused control (its own handlers, then the standard editing commands of
// text fields and HTML views), the frontmost window, the application.
class MenuBar : public QObject {
    Q_OBJECT

  public:
    MenuBar();
    ~MenuBar() override;

    // Building: a menu goes after the menus before it; an item becomes the last child of
    // its parent, which turns into a submenu.
    MenuItem* appendMenu(std::unique_ptr<MenuItem> menu);
    MenuItem* append(MenuItem* parent, std::unique_ptr<MenuItem> item);

    int menuCount() const { return int(menus_.size()); }
    MenuItem* menuAt(int position) const;

    // The first item of that name in the whole tree, menus and submenus; nullptr for none.
    // For an item array this is its first member, the template.
    MenuItem* findItem(const QString& name) const;
    MenuItem* findMember(const QString& arrayName, int index) const;
    std::vector<MenuItem*> members(const QString& arrayName) const;

    // Item arrays. A new member copies the template's name, automatic enabling and caption,
    // is visible with no shortcut, goes after the array's last member and takes the next
    // index. Members of an array may show the caption "-" as a separator only at the index
    // given here (none by default): their captions are names of things, shown as written.
    MenuItem* newMember(const QString& arrayName);
    void allowSeparatorMember(const QString& arrayName, int index);
    // Takes the item out of its menu and deletes it.
    void remove(MenuItem* item);

    // The application's handlers, registered by item name.
    MenuHandlers& applicationHandlers() { return applicationHandlers_; }

    void enableMenuItems();
    // Whether the focused control, the frontmost window or the application has a handler
    // for the item.
    bool isAnswered(const QString& itemName);
    // Offers the command along the dispatch order; true when a handler answered true.
    bool dispatch(const QString& itemName, int index = 0);
    // What choosing the item does: the enabling pass, then, when the item (or the member
    // of that index) is visible and enabled, its command. True when it was carried out.
    bool choose(const QString& itemName);
    bool chooseMember(const QString& arrayName, int index);

    // A menu bar of the shared items for a window.
    QMenuBar* createMenuBar(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Route;
    // What new members of an item array copy: the template as it was built.
    struct Template {
        QString name;
        bool autoEnabled = false;
        QString text;
        MenuItem* parent = nullptr;
    };

    Route route();
    bool isItemShortcut(const QKeyEvent& key) const;
    void wire(MenuItem* item);
    void triggered(MenuItem* item);
    bool carryOut(MenuItem* item);
    void forEachItem(const std::function<void(MenuItem*)>& visit) const;
    bool enableSubmenus(MenuItem* item);

    std::vector<std::unique_ptr<MenuItem>> menus_;
    MenuHandlers applicationHandlers_;
    QHash<QString, Template> templates_;
    QHash<QString, int> separatorMembers_;
    QList<QPointer<QMenuBar>> bars_;
};

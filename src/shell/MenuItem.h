#pragma once

#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class MenuBar;

// What an item does and where it stands. Application-menu, preferences and quit items sit
// in the application menu on macOS; elsewhere they stay in the menu they are built in.
enum class MenuItemKind { Plain, ApplicationMenu, Preferences, Quit };

// One entry of the menu bar: a menu, a submenu, a command or a separator. The name is its
// handle; the caption is display text only and is shown as written (an "&" is never a
// mnemonic). Each item is one QAction shared by the menu bars of all windows; an item
// with children also owns the QMenu that shows them.
class MenuItem {
  public:
    explicit MenuItem(const QString& name, MenuItemKind kind = MenuItemKind::Plain);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const QString& name() const { return name_; }
    MenuItemKind kind() const { return kind_; }

    const QString& text() const { return text_; }
    void setText(const QString& text);
    // The caption "-" makes the item a separator, unless the item may not be one.
    bool isSeparator() const;
    void setSeparatorAllowed(bool allowed);

    // "Cmd+Shift+N" and the like; empty for none.
    const QString& shortcut() const { return shortcut_; }
    void setShortcut(const QString& shortcut);

    bool autoEnabled() const { return autoEnabled_; }
    void setAutoEnabled(bool autoEnabled) { autoEnabled_ = autoEnabled; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool hasCheckMark() const { return checked_; }
    void setCheckMark(bool checked);

    // The member's index in its item array; -1 for an item that belongs to no array.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool isArrayMember() const { return index_ >= 0; }

    MenuItem* parent() const { return parent_; }
    int count() const { return int(children_.size()); }
    MenuItem* child(int position) const;
    int positionOf(const MenuItem* child) const;

    QAction* action() const { return action_; }
    // The menu that shows the children; nullptr for an item that never had any.
    QMenu* menu() const { return menu_; }

  private:
    friend class MenuBar;

    void append(std::unique_ptr<MenuItem> child);
    void insert(int position, std::unique_ptr<MenuItem> child);
    std::unique_ptr<MenuItem> take(MenuItem* child);
    QMenu* ensureMenu();
    void showCaption();
    void showCheckMark();

    QString name_;
    MenuItemKind kind_;
    QString text_;
    QString shortcut_;
    bool separatorAllowed_ = true;
    bool autoEnabled_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    int index_ = -1;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    QAction* action_;
    QMenu* menu_ = nullptr;
};

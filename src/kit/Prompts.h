#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

class QPrinter;

namespace kit {

enum class AlertIcon { Note, Caution, Stop };
enum class AlertButton { Action, Alternate, Cancel };

// An alert box: the action button is always shown; the alternate button when it has a
// caption; the cancel button when asked for, with the standard caption unless one is
// given. With a window it is a sheet on that window, otherwise application-modal.
struct Alert {
    AlertIcon icon = AlertIcon::Note;
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK");
    QString alternateCaption;
    bool hasCancel = false;
    QString cancelCaption;
    AlertButton defaultButton = AlertButton::Action;
    QWidget* sheetWindow = nullptr;
};

// An open or save panel for one file. Types are file name extensions without the dot;
// the type name is what the panel calls files of those types.
struct FilePanel {
    QString title;
    QString startFolder;
    QStringList types;
    QString suggestedName;
    QString typeName = {};
};

// An item of a pop-up menu: a separator, or a text with an optional check mark and an
// optional submenu. A choice answers the item's identity, its text when it has none, so
// that items of equal text (a label named like a command) stay apart.
struct MenuItem {
    MenuItem() = default;
    MenuItem(QString text, bool checked, bool separator, std::vector<MenuItem> submenu,
             QString identity = {})
        : text(std::move(text)),
          checked(checked),
          separator(separator),
          submenu(std::move(submenu)),
          identity(std::move(identity)) {}

    QString text;
    bool checked = false;
    bool separator = false;
    std::vector<MenuItem> submenu;
    QString identity;

    QString chosenIdentity() const { return identity.isEmpty() ? text : identity; }

    static MenuItem separatorItem() {
        MenuItem item;
        item.separator = true;
        return item;
    }
};

// The modal questions the program asks: alert boxes, file panels and pop-up menus. Each
// call returns once answered. The program asks them through current(); tests install
// a scripted replacement so that nothing waits for a person.
class Prompts {
  public:
    virtual ~Prompts() = default;

    virtual AlertButton alert(const Alert& alert) = 0;
    // The chosen path, or empty when cancelled.
    virtual QString openFile(const FilePanel& panel) = 0;
    virtual QString saveFile(const FilePanel& panel) = 0;
    // Shown at the pointer; the chosen item's identity, or empty when dismissed.
    virtual QString popUpMenu(const std::vector<MenuItem>& items) = 0;
    // The print panel for the printer, a sheet on the window when one is given; true when
    // the user chose to print, the printer then holding the chosen settings.
    virtual bool printPanel(QPrinter& printer, QWidget* sheetWindow) = 0;

    static Prompts& current();
    // Makes these prompts the program's (the caller keeps them alive); nullptr restores
    // the standard ones. Returns the prompts installed before.
    static Prompts* install(Prompts* prompts);
};

}  // namespace kit

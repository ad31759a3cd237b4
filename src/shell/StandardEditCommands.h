#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "shell/MenuHandlers.h"

// The editing commands that text fields and HTML views answer by themselves while they
// have the focus: EditUndo, EditRedo, EditCut, EditCopy, EditPaste, EditClear and
// EditSelectAll. Text fields
// enable each by their selection, read-only state and the clipboard; an HTML view keeps
// its selection inside the web engine, so its commands stay enabled and reach it as the
// standard keys.
class StandardEditCommands : public MenuHandlerTarget {
  public:
    enum class Command { Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };

    // The commands of the control, or nullptr when it is no text field or HTML view.
    static std::unique_ptr<StandardEditCommands> forControl(QWidget* control);

    bool hasMenuHandler(const QString& itemName) const override;
    bool handleMenu(const QString& itemName, int index) override;
    void enableMenuItems(MenuBar& bar) override;

  protected:
    virtual bool canDo(Command command) const = 0;
    virtual void perform(Command command) = 0;
};

#pragma once

#include <QMenu>

#include "kit/SearchField.h"

// The search field of a window toolbar, with a recents menu of at most 10 texts that
// starts from the list all windows share and gives that list, and the preferences, every
// change the user makes to it. The main window's field searches its model list; the fields
// of other windows derive from it and give their own action.
class NSToolbarSearchField : public kit::SearchField {
    Q_OBJECT

  public:
    explicit NSToolbarSearchField(QWidget* parent = nullptr);

    virtual void Event_Action();

    QMenu* SearchMenu;
};

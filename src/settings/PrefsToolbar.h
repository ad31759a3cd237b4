#pragma once

#include <vector>

#include "kit/Toolbar.h"
#include "kit/ToolbarItem.h"

class QToolButton;

// One page item of the settings toolbar: a symbol above its label; a click shows the page
// that the label names.
class PrefsToolbarItem : public kit::ToolbarItem {
    Q_OBJECT

  public:
    PrefsToolbarItem(const QString& identifier, const QString& label, const QString& symbol);

    QToolButton* button() const { return button_; }
    void Action();
    bool validate() const { return true; }

  private:
    QToolButton* button_;
};

// The settings window's toolbar: General, Appearance, Labels and iCloud, all selectable.
class PrefsToolbar : public kit::Toolbar {
    Q_OBJECT

  public:
    PrefsToolbar();

    // Every item the toolbar built, in the order built.
    std::vector<PrefsToolbarItem*> prefItems;

    QStringList allowedItemIdentifiers() const override;
    QStringList defaultItemIdentifiers() const override;
    QStringList selectableItemIdentifiers() const override;

    // A new item for one of the four identifiers (letter case ignored), kept in prefItems;
    // nullptr for any other.
    PrefsToolbarItem* makeItem(const QString& identifier);
};

#pragma once

#include <QPointer>
#include <QStringList>

#include "kit/SegmentedControl.h"
#include "kit/Toolbar.h"
#include "kit/ToolbarItem.h"
#include "mainwindow/NSToolbarSearchField.h"

class Compare;

// All specifications / Only differences: stores ShowIdenticalCompareEntries and rebuilds
// the comparison. The window sets the selected segment after every load.
class NSToolbarCompareCC : public kit::SegmentedControl {
    Q_OBJECT

  public:
    explicit NSToolbarCompareCC(QWidget* parent = nullptr);
    void Event_Action();
};

// Searches the comparison page while the user types; an empty field changes nothing.
class NSToolbarSearchFieldCC : public NSToolbarSearchField {
    Q_OBJECT

  public:
    explicit NSToolbarSearchFieldCC(QWidget* parent = nullptr);
    void Event_Action() override;

    QPointer<Compare> ReferringWindow;
};

// The comparison window's toolbar: the switch, a flexible space and the search field.
class NSToolbarCC : public kit::Toolbar {
    Q_OBJECT

  public:
    explicit NSToolbarCC(QWidget* parent = nullptr);

    kit::ToolbarItem* itemForItemIdentifier(const QString& identifier) const override;
    QStringList allowedItemIdentifiers() const override { return AllowEdit; }
    QStringList defaultItemIdentifiers() const override { return ItemIdentifiers; }

    // One fixed height, so that the page keeps its place while the items are laid out.
    QSize sizeHint() const override { return {kit::Toolbar::sizeHint().width(), kHeight}; }

    QStringList AllowEdit;
    QStringList ItemIdentifiers;
    NSToolbarSearchFieldCC* SearchField = nullptr;
    kit::ToolbarItem* SearchFieldItem = nullptr;
    kit::ToolbarItem* CompareSegmentItem = nullptr;
    NSToolbarCompareCC* CompareSegment = nullptr;

  private:
    static constexpr int kHeight = 38;

    void appendIdentifier(const QString& identifier);
};

#pragma once

#include <QPointer>
#include <QStringList>
#include <QToolButton>

#include "kit/SegmentedControl.h"
#include "kit/Toolbar.h"
#include "kit/ToolbarItem.h"
#include "mainwindow/NSToolbarSearchField.h"

class ModelWindow;

// Back / Forward: momentary segments that step the window to the previous or next model
// of its category.
class NSToolbarEditorSegmentMW : public kit::SegmentedControl {
    Q_OBJECT

  public:
    explicit NSToolbarEditorSegmentMW(QWidget* parent = nullptr);
    void Event_Action();

    QPointer<ModelWindow> ReferringWindow;
};

// Starts a new My Models entry for the model the window shows. Disabled while the
// program has no My Model editor to open.
class NSToolbarMMAddNew : public QToolButton {
    Q_OBJECT

  public:
    explicit NSToolbarMMAddNew(QWidget* parent = nullptr);
    void Event_Action();

    QString ReferringUUID;
};

// Searches the window's sheet when Return is pressed, and redraws it when emptied.
class NSToolbarSearchFieldMW : public NSToolbarSearchField {
    Q_OBJECT

  public:
    explicit NSToolbarSearchFieldMW(QWidget* parent = nullptr);
    void Event_Action() override;

    QPointer<ModelWindow> ReferringWindow;
};

// The model window's toolbar: Back / Forward, New My Model (macOS 15 and later), a
// flexible space and the search field.
class NSToolbarMW : public kit::Toolbar {
    Q_OBJECT

  public:
    explicit NSToolbarMW(QWidget* parent = nullptr);

    kit::ToolbarItem* itemForItemIdentifier(const QString& identifier) const override;
    QStringList allowedItemIdentifiers() const override { return AllowEdit; }
    QStringList defaultItemIdentifiers() const override { return ItemIdentifiers; }

    // One fixed height, so that the window's content keeps its place while the toolbar's
    // items are laid out.
    QSize sizeHint() const override { return {kit::Toolbar::sizeHint().width(), kHeight}; }

    void BtEditorBackEnabled(bool enabled);
    void BtEditorForwardEnabled(bool enabled);

    QStringList AllowEdit;
    QStringList ItemIdentifiers;
    NSToolbarEditorSegmentMW* BtEditor = nullptr;
    kit::ToolbarItem* BtEditorItem = nullptr;
    NSToolbarSearchFieldMW* SearchField = nullptr;
    kit::ToolbarItem* SearchFieldItem = nullptr;
    NSToolbarMMAddNew* BtAddMyModel = nullptr;
    kit::ToolbarItem* BtAddMyModelItem = nullptr;

  private:
    static constexpr int kHeight = 38;

    kit::ToolbarItem* addItem(const QString& identifier, QWidget* view, const QString& label,
                              const QString& toolTip);
};

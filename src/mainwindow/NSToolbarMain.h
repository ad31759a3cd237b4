#pragma once

#include <QStringList>

#include "kit/Toolbar.h"
#include "kit/ToolbarItem.h"
#include "mainwindow/NSToolbarSearchField.h"
#include "mainwindow/ToolbarButtons.h"
#include "mainwindow/ToolbarSegments.h"

// The main window's toolbar: spacer, Add / Remove, Donate, flexible space, Categories /
// My Models, flexible space, Summary (macOS 15 and later), search field.
class NSToolbarMain : public kit::Toolbar {
    Q_OBJECT

  public:
    enum class DisplayMode { Default = 0, IconAndLabel = 1, IconOnly = 2, LabelOnly = 3 };
    enum class SizeMode { Default = 0, Regular = 1, Small = 2 };

    explicit NSToolbarMain(QWidget* parent = nullptr);

    void setDisplayMode(DisplayMode mode);
    DisplayMode displayMode() const { return displayMode_; }
    void setSizeMode(SizeMode mode);
    SizeMode sizeMode() const { return sizeMode_; }

    kit::ToolbarItem* Event_itemForItemIdentifier(const QString& identifier,
                                                  bool willBeInserted = true) const;
    QStringList Event_toolbarAllowedItemIdentifiers() const { return AllowEdit; }
    QStringList Event_toolbarDefaultItemIdentifiers() const { return ItemIdentifiers; }

    kit::ToolbarItem* itemForItemIdentifier(const QString& identifier) const override;
    QStringList allowedItemIdentifiers() const override { return AllowEdit; }
    QStringList defaultItemIdentifiers() const override { return ItemIdentifiers; }

    void BtEditorAddEnabled(bool enabled);
    void BtEditorRemoveEnabled(bool enabled);
    void SearchFieldEnabled(bool enabled);

    QStringList AllowEdit;
    QStringList ItemIdentifiers;
    NSToolbarEditorSegment* BtEditor = nullptr;
    kit::ToolbarItem* BtEditorItem = nullptr;
    NSToolbarSearchField* SearchField = nullptr;
    kit::ToolbarItem* SearchFieldItem = nullptr;
    NSToolbarCategorySegment* BtCategory = nullptr;
    kit::ToolbarItem* BtCategoryItem = nullptr;
    NSToolbarSpacingButton* BtSpacing = nullptr;
    kit::ToolbarItem* BtSpacingItem = nullptr;
    NSToolbarMMInsightsButton* BtInsights = nullptr;
    kit::ToolbarItem* BtInsightsItem = nullptr;
    NSToolbarDonateButton* BtDonate = nullptr;
    kit::ToolbarItem* BtDonateItem = nullptr;

    // As high as the window's title band, whose height the window gives.
    void setBandHeight(int height) { bandHeight_ = height; }
    QSize sizeHint() const override;

  protected:
    // The toolbar lies on the window's title band and draws no background of its own.
    void paintEvent(QPaintEvent* event) override;

  private:
    kit::ToolbarItem* addItem(const QString& identifier, QWidget* view, const QString& label,
                              const QString& toolTip);
    void appendFlexibleSpaceItem();

    DisplayMode displayMode_ = DisplayMode::Default;
    SizeMode sizeMode_ = SizeMode::Default;
    int bandHeight_ = 0;
};

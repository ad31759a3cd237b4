#include "mainwindow/NSToolbarMain.h"

#include <algorithm>

#include "platform/SystemInfo.h"
#include "store/plistText.h"

namespace {

bool summaryAvailable() {
    return platform::SystemInfo::osVersionAtLeast(15);
}

bool borderlessLook() {
    return platform::SystemInfo::osVersionAtLeast(26);
}

}  // namespace

NSToolbarMain::NSToolbarMain(QWidget* parent)
    : kit::Toolbar(QStringLiteral("vellotrix.mainwindow.toolbar"), parent) {
    setDisplayMode(DisplayMode::IconAndLabel);
    setSizeMode(SizeMode::Regular);

    BtSpacing = new NSToolbarSpacingButton;
    BtSpacingItem = addItem(QStringLiteral("Spacing"), BtSpacing, QString(), QString());
    // The hidden spacer takes the room of its picture while the toolbar has room to spare.
    BtSpacingItem->setMinimumWidth(0);
    BtSpacingItem->setMaximumWidth(BtSpacing->iconSize().width());
    if (borderlessLook()) {
        BtSpacing->setAutoRaise(true);
    }

    BtEditor = new NSToolbarEditorSegment;
    BtEditorItem = addItem(QStringLiteral("editor"), BtEditor, QStringLiteral("Add / Remove"),
                           QStringLiteral("Add or remove a Smart Category or entry in My Models"));

    BtDonate = new NSToolbarDonateButton;
    BtDonateItem = addItem(QStringLiteral("Donate"), BtDonate, QStringLiteral("Donate"),
                           QStringLiteral("Donate to support future development"));

    appendFlexibleSpaceItem();

    BtCategory = new NSToolbarCategorySegment;
    BtCategory->setSegmentLabel(0, QStringLiteral("Categories"));
    BtCategory->setSegmentLabel(1, QStringLiteral("My Models"));
    BtCategoryItem = addItem(QStringLiteral("Category"), BtCategory, QString(), QString());

    appendFlexibleSpaceItem();

    if (summaryAvailable()) {
        BtInsights = new NSToolbarMMInsightsButton;
        BtInsightsItem = addItem(QStringLiteral("Summary"), BtInsights, QStringLiteral("Summary"),
                                 QStringLiteral("Show summary of your collection"));
        BtInsightsItem->setItemHidden(true);
    }

    SearchField = new NSToolbarSearchField;
    SearchField->setSendsWholeSearchString(false);
    if (borderlessLook()) {
        SearchField->setFrame(true);
    }
    SearchFieldItem =
        addItem(QStringLiteral("searchfield"), SearchField, QStringLiteral("Search"), QString());
    SearchFieldItem->setMinimumSize(150, 23);
    SearchFieldItem->setMaximumSize(200, 23);
}

kit::ToolbarItem* NSToolbarMain::Event_itemForItemIdentifier(const QString& identifier,
                                                             bool /*willBeInserted*/) const {
    const std::pair<const char*, kit::ToolbarItem*> items[] = {
        {"searchfield", SearchFieldItem}, {"editor", BtEditorItem},    {"Category", BtCategoryItem},
        {"donate", BtDonateItem},         {"Summary", BtInsightsItem}, {"Spacing", BtSpacingItem},
    };
    for (const auto& [name, item] : items) {
        if (plistText::EqualsIgnoringCase(identifier, QString::fromLatin1(name))) {
            return item;
        }
    }
    return nullptr;
}

kit::ToolbarItem* NSToolbarMain::itemForItemIdentifier(const QString& identifier) const {
    return Event_itemForItemIdentifier(identifier);
}

void NSToolbarMain::BtEditorAddEnabled(bool enabled) {
    BtEditor->setSegmentEnabled(0, enabled);
}

void NSToolbarMain::BtEditorRemoveEnabled(bool enabled) {
    BtEditor->setSegmentEnabled(1, enabled);
}

void NSToolbarMain::SearchFieldEnabled(bool enabled) {
    SearchField->setEnabled(enabled);
}

QSize NSToolbarMain::sizeHint() const {
    const QSize hint = kit::Toolbar::sizeHint();
    return {hint.width(), std::max(hint.height(), bandHeight_)};
}

void NSToolbarMain::paintEvent(QPaintEvent*) {}

void NSToolbarMain::setDisplayMode(DisplayMode mode) {
    displayMode_ = mode;
    setToolButtonStyle(mode == DisplayMode::IconOnly ? Qt::ToolButtonIconOnly
                                                     : Qt::ToolButtonTextUnderIcon);
}

void NSToolbarMain::setSizeMode(SizeMode mode) {
    sizeMode_ = mode;
}

kit::ToolbarItem* NSToolbarMain::addItem(const QString& identifier, QWidget* view,
                                         const QString& label, const QString& toolTip) {
    auto* item = new kit::ToolbarItem(identifier);
    item->setLabel(label);
    item->setPaletteLabel(label);
    item->setToolTip(toolTip);
    view->setSizePolicy(view->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    item->setView(view);
    appendItem(item);
    AllowEdit.append(identifier);
    ItemIdentifiers.append(identifier);
    return item;
}

void NSToolbarMain::appendFlexibleSpaceItem() {
    appendFlexibleSpace();
    ItemIdentifiers.append(FlexibleSpaceItemIdentifier);
    AllowEdit.append(FlexibleSpaceItemIdentifier);
}

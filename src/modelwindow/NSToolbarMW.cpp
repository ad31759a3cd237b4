#include "modelwindow/NSToolbarMW.h"

#include "app/Application.h"
#include "modelwindow/ModelWindow.h"
#include "platform/Symbols.h"
#include "platform/SystemInfo.h"
#include "seams/Seams.h"

namespace {

ModelWindow* referringModelWindow() {
    return qobject_cast<ModelWindow*>(App().SearchReferringModelWindow.data());
}

}  // namespace

NSToolbarEditorSegmentMW::NSToolbarEditorSegmentMW(QWidget* parent)
    : kit::SegmentedControl(parent) {
    setSegmentCount(2);
    setTrackingMode(TrackingMode::Momentary);
    const char* const images[] = {"BackTemplate", "ForwardTemplate"};
    for (int segment = 0; segment < 2; ++segment) {
        setSegmentImage(segment, platform::Symbols::icon(QString::fromLatin1(images[segment])),
                        QSize(10, 12));
        setSegmentTag(segment, segment);
        setSegmentWidth(segment, 25);
    }
    setFixedSize(sizeHint().width(), 24);
    connect(this, &kit::SegmentedControl::Action, this, &NSToolbarEditorSegmentMW::Event_Action);
}

void NSToolbarEditorSegmentMW::Event_Action() {
    if (!ReferringWindow) {
        return;
    }
    if (selectedSegment() == 0) {
        ReferringWindow->GoBack();
    } else if (selectedSegment() == 1) {
        ReferringWindow->GoForward();
    }
}

NSToolbarMMAddNew::NSToolbarMMAddNew(QWidget* parent) : QToolButton(parent) {
    resize(40, 24);
    setIcon(platform::Symbols::icon(QStringLiteral("rectangle.stack.badge.plus")));
    setIconSize(QSize(24, 24));
    setAutoRaise(true);
    setEnabled(static_cast<bool>(seams::registry().NewMyModelWindow));
    connect(this, &QToolButton::clicked, this, &NSToolbarMMAddNew::Event_Action);
}

void NSToolbarMMAddNew::Event_Action() {
    seams::registry().NewMyModelWindow(true, ReferringUUID);
}

NSToolbarSearchFieldMW::NSToolbarSearchFieldMW(QWidget* parent) : NSToolbarSearchField(parent) {}

void NSToolbarSearchFieldMW::Event_Action() {
    if (!ReferringWindow) {
        return;
    }
    if (text().isEmpty()) {
        ReferringWindow->SearchCleared();
    } else {
        ReferringWindow->SearchStart(text());
    }
}

NSToolbarMW::NSToolbarMW(QWidget* parent)
    : kit::Toolbar(QStringLiteral("vellotrix.modelwindow.compare"), parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    BtEditor = new NSToolbarEditorSegmentMW;
    BtEditor->ReferringWindow = referringModelWindow();
    BtEditorItem = addItem(QStringLiteral("editor"), BtEditor, QStringLiteral("Back / Forward"),
                           QStringLiteral("Show the previous or next model"));

    if (platform::SystemInfo::osVersionAtLeast(15)) {
        BtAddMyModel = new NSToolbarMMAddNew;
        BtAddMyModelItem =
            addItem(QStringLiteral("addNewMyModel"), BtAddMyModel, QStringLiteral("New My Model"),
                    QStringLiteral("Add new entry to My Models"));
        BtAddMyModelItem->setItemHidden(true);
    }

    appendFlexibleSpace();
    AllowEdit.append(FlexibleSpaceItemIdentifier);
    ItemIdentifiers.append(FlexibleSpaceItemIdentifier);

    SearchField = new NSToolbarSearchFieldMW;
    SearchField->ReferringWindow = referringModelWindow();
    SearchField->setSendsWholeSearchString(true);
    if (platform::SystemInfo::osVersionAtLeast(26)) {
        SearchField->setFrame(true);
    }
    SearchFieldItem =
        addItem(QStringLiteral("searchfield"), SearchField, QStringLiteral("Search"), QString());
    SearchFieldItem->setMinimumSize(200, 23);
    SearchFieldItem->setMaximumSize(200, 23);
}

kit::ToolbarItem* NSToolbarMW::itemForItemIdentifier(const QString& identifier) const {
    const std::pair<const char*, kit::ToolbarItem*> items[] = {
        {"editor", BtEditorItem},
        {"searchfield", SearchFieldItem},
        {"addNewMyModel", BtAddMyModelItem},
    };
    for (const auto& [name, item] : items) {
        if (identifier.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return item;
        }
    }
    return nullptr;
}

void NSToolbarMW::BtEditorBackEnabled(bool enabled) {
    BtEditor->setSegmentEnabled(0, enabled);
}

void NSToolbarMW::BtEditorForwardEnabled(bool enabled) {
    BtEditor->setSegmentEnabled(1, enabled);
}

kit::ToolbarItem* NSToolbarMW::addItem(const QString& identifier, QWidget* view,
                                       const QString& label, const QString& toolTip) {
    auto* item = new kit::ToolbarItem(identifier);
    item->setLabel(label);
    item->setPaletteLabel(label);
    item->setToolTip(toolTip);
    item->setView(view);
    appendItem(item);
    AllowEdit.append(identifier);
    ItemIdentifiers.append(identifier);
    return item;
}

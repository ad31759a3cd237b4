#include "mymodels/editor/NSToolbarMM.h"

#include "app/Application.h"
#include "mymodels/editor/MyModelWindow.h"
#include "platform/Symbols.h"

NSToolbarArchiveButton::NSToolbarArchiveButton(QWidget* parent) : QToolButton(parent) {
    setFixedSize(40, 24);
    setCheckable(true);
    setChecked(false);
    setIcon(platform::Symbols::icon(QStringLiteral("ArchiveTemplate")));
    setIconSize(QSize(18, 22));
    connect(this, &QToolButton::clicked, this, &NSToolbarArchiveButton::Event_Action);
}

// The click has flipped the state already.
void NSToolbarArchiveButton::Event_Action() {
    if (ReferringWindow) {
        ReferringWindow->ArchiveModel(isChecked());
    }
}

NSToolbarMM::NSToolbarMM(QWidget* parent)
    : kit::Toolbar(QStringLiteral("vellotrix.modelwindow.mymodels"), parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    appendFlexibleSpace();
    ItemIdentifiers.append(FlexibleSpaceItemIdentifier);
    AllowEdit.append(FlexibleSpaceItemIdentifier);

    BtArchive = new NSToolbarArchiveButton;
    BtArchiveItem = new kit::ToolbarItem(ArchiveIdentifier);
    BtArchiveItem->setLabel(ArchiveIdentifier);
    BtArchiveItem->setPaletteLabel(ArchiveIdentifier);
    BtArchive->ReferringWindow = qobject_cast<MyModelWindow*>(App().SearchReferringMyModelsWindow);
    BtArchiveItem->setView(BtArchive);
    BtArchiveItem->setToolTip(QStringLiteral("Archive or unarchive the selected model"));
    BtArchive->setToolTip(BtArchiveItem->toolTip());
    appendItem(BtArchiveItem);
    AllowEdit.append(ArchiveIdentifier);
    ItemIdentifiers.append(ArchiveIdentifier);
}

kit::ToolbarItem* NSToolbarMM::Event_itemForItemIdentifier(const QString& identifier,
                                                           bool willBeInserted) const {
    (void)willBeInserted;
    if (identifier.compare(QLatin1String("archive"), Qt::CaseInsensitive) == 0) {
        return BtArchiveItem;
    }
    return nullptr;
}

kit::ToolbarItem* NSToolbarMM::itemForItemIdentifier(const QString& identifier) const {
    return Event_itemForItemIdentifier(identifier);
}

void NSToolbarMM::BtArchivePressed(bool archived) {
    BtArchive->setChecked(archived);
}

#include "settings/PrefsToolbar.h"

#include <QToolButton>

#include "app/Application.h"
#include "kit/Fonts.h"
#include "platform/Symbols.h"
#include "settings/Preferences.h"

namespace {

struct PageItem {
    const char* identifier;
    const char* label;
    const char* symbol;
};
constexpr PageItem kItems[] = {{"general", "General", "gear"},
                               {"appearance", "Appearance", "sidebar.left"},
                               {"labels", "Labels", "tag"},
                               {"icloud", "iCloud", "icloud"}};
constexpr int kSymbolSize = 24;

QStringList identifiers() {
    QStringList list;
    for (const PageItem& item : kItems) {
        list << QString::fromLatin1(item.identifier);
    }
    return list;
}

}  // namespace

PrefsToolbarItem::PrefsToolbarItem(const QString& identifier, const QString& label,
                                   const QString& symbol)
    : kit::ToolbarItem(identifier), button_(new QToolButton) {
    setLabel(label);
    button_->setObjectName(identifier);
    button_->setText(label);
    button_->setFont(kit::pixelFont(11));
    button_->setCheckable(true);
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button_->setIconSize(QSize(kSymbolSize, kSymbolSize));
    if (platform::Symbols::exists(symbol)) {
        button_->setIcon(platform::Symbols::icon(symbol));
    }
    setView(button_);
    connect(button_, &QToolButton::clicked, this, [this] {
        button_->setChecked(isSelected());  // the page set-up decides what is selected
        Action();
    });
}

void PrefsToolbarItem::Action() {
    for (int page = 0; page < int(std::size(kItems)); ++page) {
        if (label().compare(QString::fromLatin1(kItems[page].label), Qt::CaseInsensitive) == 0) {
            Preferences::Instance()->PagePanel1->setCurrentIndex(page);
            return;
        }
    }
}

PrefsToolbar::PrefsToolbar() : kit::Toolbar(QStringLiteral("vellotrix.preferences.toolbar")) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

QStringList PrefsToolbar::allowedItemIdentifiers() const {
    return identifiers();
}

QStringList PrefsToolbar::defaultItemIdentifiers() const {
    return identifiers();
}

QStringList PrefsToolbar::selectableItemIdentifiers() const {
    return identifiers();
}

PrefsToolbarItem* PrefsToolbar::makeItem(const QString& identifier) {
    if (Preferences* settings = Preferences::ExistingInstance()) {
        App().CurrentDisplayRetina(settings);
    }
    for (const PageItem& entry : kItems) {
        if (identifier.compare(QString::fromLatin1(entry.identifier), Qt::CaseInsensitive) == 0) {
            auto* item = new PrefsToolbarItem(QString::fromLatin1(entry.identifier),
                                              QString::fromLatin1(entry.label),
                                              QString::fromLatin1(entry.symbol));
            prefItems.push_back(item);
            return item;
        }
    }
    return nullptr;
}

// The toolbar stands in the band above the page, with one item per page and no button to
// hide it.
void Preferences::AddToolBarButtons() {
    MainToolbar = new PrefsToolbar;
    for (const QString& identifier : MainToolbar->defaultItemIdentifiers()) {
        if (PrefsToolbarItem* item = MainToolbar->makeItem(identifier)) {
            MainToolbar->appendItem(item);
        }
    }
    setToolbar(MainToolbar);
    MainToolbar->setVisible(true);
}

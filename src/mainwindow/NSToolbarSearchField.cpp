#include "mainwindow/NSToolbarSearchField.h"

#include "mainwindow/MainWindow.h"
#include "store/RememberedState.h"

namespace {

void addMenuItem(QMenu* menu, const QString& text, int tag) {
    QAction* item = menu->addAction(text);
    item->setData(tag);
}

}  // namespace

NSToolbarSearchField::NSToolbarSearchField(QWidget* parent)
    : kit::SearchField(parent), SearchMenu(new QMenu(QStringLiteral("Search Menu"), this)) {
    resize(200, 23);
    addMenuItem(SearchMenu, QStringLiteral("Recent Searches"), RecentsTitleMenuItemTag);
    addMenuItem(SearchMenu, QStringLiteral("Recents"), RecentsMenuItemTag);
    addMenuItem(SearchMenu, QStringLiteral("No Recent Searches"), NoRecentsMenuItemTag);
    SearchMenu->addSeparator()->setData(RecentsTitleMenuItemTag);
    addMenuItem(SearchMenu, QStringLiteral("Clear Recent Searches"), ClearRecentsMenuItemTag);
    setSearchMenuTemplate(SearchMenu);
    setMaximumRecents(10);
    setRecentSearches(InfoWindowMethods::SearchRecentStrings);
    connect(this, &kit::SearchField::Action, this, &NSToolbarSearchField::Event_Action);
    connect(this, &kit::SearchField::RecentsChanged, this,
            [this] { InfoWindowMethods::RememberRecentSearches(recentSearches()); });
}

void NSToolbarSearchField::Event_Action() {
    MainWindow* window = MainWindow::Instance();
    if (!text().isEmpty()) {
        window->SearchStart(text());
    } else {
        window->ClearSearch->setMode(kit::Timer::Mode::Single);
    }
}

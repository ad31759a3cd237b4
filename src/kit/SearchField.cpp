#include "kit/SearchField.h"

#include <QIcon>
#include <QMenu>
#include <QStyle>
#include <algorithm>

namespace kit {

SearchField::SearchField(QWidget* parent) : QLineEdit(parent), menu_(new QMenu(this)) {
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textEdited, this, &SearchField::userEdited);
    connect(this, &QLineEdit::returnPressed, this, &SearchField::returnPressedByUser);
    rebuildSearchMenu();
}

void SearchField::setSendsWholeSearchString(bool wholeOnly) {
    wholeOnly_ = wholeOnly;
}

bool SearchField::sendsWholeSearchString() const {
    return wholeOnly_;
}

void SearchField::setMaximumRecents(int maximum) {
    maximumRecents_ = std::max(0, maximum);
    if (recents_.size() > maximumRecents_) {
        recents_ = recents_.mid(0, maximumRecents_);
        rebuildSearchMenu();
    }
}

int SearchField::maximumRecents() const {
    return maximumRecents_;
}

void SearchField::setRecentSearches(const QStringList& recents) {
    recents_ = recents.mid(0, maximumRecents_);
    rebuildSearchMenu();
}

QStringList SearchField::recentSearches() const {
    return recents_;
}

void SearchField::setSearchMenuTemplate(QMenu* menuTemplate) {
    template_ = menuTemplate;
    if (template_ && !menuButton_) {
        QIcon icon = QIcon::fromTheme(QStringLiteral("edit-find"),
                                      style()->standardIcon(QStyle::SP_FileDialogContentsView));
        menuButton_ = addAction(icon, QLineEdit::LeadingPosition);
        connect(menuButton_, &QAction::triggered, this, &SearchField::showSearchMenu);
    }
    rebuildSearchMenu();
}

QMenu* SearchField::searchMenuTemplate() const {
    return template_;
}

QMenu* SearchField::searchMenu() const {
    return menu_;
}

void SearchField::showSearchMenu() {
    rebuildSearchMenu();
    menu_->popup(mapToGlobal(rect().bottomLeft()));
}

void SearchField::userEdited(const QString& text) {
    if (!wholeOnly_ || text.isEmpty()) {
        emit Action();
    }
}

void SearchField::returnPressedByUser() {
    addRecent(text());
    emit Action();
}

void SearchField::chooseRecent(const QString& text) {
    setText(text);
    addRecent(text);
    emit Action();
}

void SearchField::clearRecents() {
    recents_.clear();
    rebuildSearchMenu();
}

void SearchField::addRecent(const QString& text) {
    if (text.isEmpty() || maximumRecents_ == 0) {
        return;
    }
    recents_.removeAll(text);
    recents_.prepend(text);
    recents_ = recents_.mid(0, maximumRecents_);
    rebuildSearchMenu();
}

void SearchField::rebuildSearchMenu() {
    // The menu may be rebuilt from one of its own items' triggered(): delete later.
    for (QAction* item : menu_->actions()) {
        menu_->removeAction(item);
        if (item->parent() == menu_) {
            item->deleteLater();
        }
    }
    const bool hasRecents = !recents_.isEmpty();
    if (!template_) {
        for (const QString& recent : recents_) {
            connect(menu_->addAction(recent), &QAction::triggered, this,
                    [this, recent] { chooseRecent(recent); });
        }
        return;
    }
    menu_->setTitle(template_->title());
    for (QAction* item : template_->actions()) {
        addTemplateItem(item, hasRecents);
    }
}

void SearchField::addTemplateItem(QAction* item, bool hasRecents) {
    const int tag = item->data().toInt();
    if (tag == RecentsMenuItemTag) {
        for (const QString& recent : recents_) {
            connect(menu_->addAction(recent), &QAction::triggered, this,
                    [this, recent] { chooseRecent(recent); });
        }
        return;
    }
    const bool showsWithRecents = tag == RecentsTitleMenuItemTag || tag == ClearRecentsMenuItemTag;
    if ((showsWithRecents && !hasRecents) || (tag == NoRecentsMenuItemTag && hasRecents)) {
        return;
    }
    if (item->isSeparator()) {
        menu_->addSeparator();
    } else if (tag == ClearRecentsMenuItemTag) {
        connect(menu_->addAction(item->text()), &QAction::triggered, this,
                &SearchField::clearRecents);
    } else if (tag == RecentsTitleMenuItemTag || tag == NoRecentsMenuItemTag) {
        menu_->addAction(item->text())->setEnabled(false);
    } else {
        menu_->addAction(item);
    }
}

}  // namespace kit

#include "kit/SearchField.h"

#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <algorithm>

namespace kit {

namespace {

constexpr int kMagnifierSize = 16;

// A magnifying glass in the colour of the field's placeholder text.
QIcon magnifier(const QColor& ink) {
    constexpr qreal scale = 2;
    QPixmap picture(QSize(kMagnifierSize, kMagnifierSize) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter g(&picture);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    g.drawEllipse(QRectF(3, 3, 7.5, 7.5));
    g.drawLine(QPointF(9.6, 9.6), QPointF(13, 13));
    return QIcon(picture);
}

QColor blend(const QColor& from, const QColor& to, qreal share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

}  // namespace

SearchField::SearchField(QWidget* parent) : QLineEdit(parent), menu_(new QMenu(this)) {
    setClearButtonEnabled(true);
    setPlaceholderText(QStringLiteral("Search"));
    menuButton_ = addAction(QIcon(), QLineEdit::LeadingPosition);
    connect(menuButton_, &QAction::triggered, this, &SearchField::showSearchMenu);
    refreshMagnifier();
    connect(this, &QLineEdit::textEdited, this, &SearchField::userEdited);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            setNotFound(false);
        }
    });
    connect(this, &QLineEdit::returnPressed, this, &SearchField::returnPressedByUser);
    rebuildSearchMenu();
}

void SearchField::setSendsWholeSearchString(bool wholeOnly) {
    wholeOnly_ = wholeOnly;
}

bool SearchField::sendsWholeSearchString() const {
    return wholeOnly_;
}

void SearchField::setNotFound(bool notFound) {
    if (notFound != notFound_) {
        notFound_ = notFound;
        update();
    }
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

void SearchField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        refreshMagnifier();
    }
}

// The frame is drawn again a shade away from the field's background, so that it shows on
// a dark band as well as on a light one. A search that found nothing tints the field red,
// lightly enough that its text reads on the light and the dark background alike.
void SearchField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFrame() && !notFound_) {
        return;
    }
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (notFound_) {
        const QColor notFoundRed(255, 59, 48);
        g.setPen(QPen(notFoundRed, 1));
        g.setBrush(QColor(notFoundRed.red(), notFoundRed.green(), notFoundRed.blue(), 56));
        g.drawRoundedRect(outline, 4, 4);
        return;
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor border = hasFocus() ? palette().color(group, QPalette::Highlight)
                                     : blend(palette().color(group, QPalette::Base),
                                             palette().color(group, QPalette::Text), 0.25);
    g.setPen(QPen(border, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(outline, 4, 4);
}

void SearchField::refreshMagnifier() {
    if (menuButton_ == nullptr) {
        return;
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    menuButton_->setIcon(magnifier(palette().color(group, QPalette::PlaceholderText)));
}

void SearchField::userEdited(const QString& text) {
    setNotFound(false);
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
    emit RecentsChanged();
}

void SearchField::addRecent(const QString& text) {
    if (text.isEmpty() || maximumRecents_ == 0) {
        return;
    }
    const QStringList before = recents_;
    recents_.removeAll(text);
    recents_.prepend(text);
    recents_ = recents_.mid(0, maximumRecents_);
    rebuildSearchMenu();
    if (recents_ != before) {
        emit RecentsChanged();
    }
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

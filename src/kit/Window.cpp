#include "kit/Window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "kit/ScreenFit.h"
#include "kit/ScrollingPage.h"
#include "kit/WindowList.h"

namespace kit {
namespace {

// Room for a window manager's frame before it has framed the window: a title bar above,
// borders and a resize handle on the other sides.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);
// How far down and right a cascaded window stands from the one it would hide.
constexpr int kCascadeStep = 22;
// How long a moved or resized window keeps still before its frame counts as settled.
constexpr int kFrameSettlingMs = 500;

Window::MenuBarFactory& menuBarFactory() {
    static Window::MenuBarFactory factory;
    return factory;
}

// Room for the window manager's frame on each side of a framed window. While the window
// manager puts a window into its frame it may report the frame's place before the window's
// place within it: the frame's size holds, the split between its sides may not. The frame's
// whole width and height less the window's are kept free on either side, so the frame lies
// within the area however they are split.
QMargins frameRoom(const QRect& frame, const QRect& window) {
    const int across = frame.width() - window.width();
    const int down = frame.height() - window.height();
    return {across, down, across, down};
}

// A height limit moved by `change`, the "no limit" value left as it is.
int movedLimit(int limit, int change) {
    return limit >= QWIDGETSIZE_MAX ? limit : std::max(0, limit + change);
}

}  // namespace

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window), layout_(this) {
    setAttribute(Qt::WA_DeleteOnClose);
    WindowList::add(this);
    frameSettling_.setSingleShot(true);
    frameSettling_.setInterval(kFrameSettlingMs);
    connect(&frameSettling_, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            emit FrameSettled();
        }
    });
    if (menuBarFactory()) {
        menuBar_ = menuBarFactory()(this);
        fitMenuBand();
    }
}

Window::~Window() {
    WindowList::remove(this);
}

void Window::setMenuBarFactory(MenuBarFactory factory) {
    menuBarFactory() = std::move(factory);
}

void Window::place(QWidget* control, const QRect& windowRect, Locks locks) {
    const QWidget* page = scrollingPage_ != nullptr ? scrollingPage_->widget() : nullptr;
    if (page != nullptr && page->isAncestorOf(control)) {
        pageLayout_->add(control, windowRect.translated(-pageOrigin_), locks);
    } else {
        layout_.add(control, windowRect, locks);
    }
}

void Window::setScrollingPage(QWidget* page) {
    setScrollingPage(page, QRect(QPoint(0, 0), page->size()));
    pageSurround_ = QSize(0, 0);
}

void Window::setScrollingPage(QWidget* page, const QRect& windowRect) {
    page->resize(windowRect.size());
    pageLayout_ = std::make_unique<LockLayout>(page);
    page->installEventFilter(this);
    pageOrigin_ = windowRect.topLeft();
    pageSurround_ = contentSize() - windowRect.size();
    scrollingPage_ = new ScrollingPage(page, this);
    place(scrollingPage_, windowRect, LockAll);
}

void Window::resizePage(const QSize& size) {
    if (scrollingPage_ == nullptr) {
        return;
    }
    scrollingPage_->widget()->resize(size);
    const QSize content = size + pageSurround_;
    setFixedSize(content.width(), content.height() + bandHeight());
    if (isVisible()) {
        fitToScreen(geometry());
    }
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && scrollingPage_ != nullptr &&
        watched == scrollingPage_->widget()) {
        pageLayout_->apply();
    }
    return QWidget::eventFilter(watched, event);
}

QRect Window::contentGeometry() const {
    return QRect(geometry().topLeft() + QPoint(0, bandHeight()), contentSize());
}

void Window::moveContentTo(int left, int top) {
    setGeometry(left, top - bandHeight(), width(), height());
}

void Window::resizeContent(int width, int height) {
    resize(width, height + bandHeight());
}

void Window::setContentSizeLimits(const QSize& minimum, const QSize& maximum) {
    setMaximumSize(maximum.width(), movedLimit(maximum.height(), bandHeight()));
    setMinimumSize(minimum.width(), minimum.height() + bandHeight());
}

QSize Window::contentMaximumSize() const {
    return {maximumWidth(), movedLimit(maximumHeight(), -bandHeight())};
}

void Window::centerOnPrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Window::setToolbar(QWidget* toolbar) {
    toolbar_ = toolbar;
    toolbar->setParent(this);
    fitMenuBand();
    toolbar->show();
}

void Window::setMenuBandShown(bool shown) {
    menuBandShown_ = shown;
    fitMenuBand();
}

void Window::fitMenuBand() {
    const bool shown = menuBar_ && !menuBar_->isNativeMenuBar() && menuBandShown_;
    const int menuHeight = shown ? menuBar_->sizeHint().height() : 0;
    const int toolbarHeight = toolbar_
                                  ? std::clamp(toolbar_->sizeHint().height(),
                                               toolbar_->minimumHeight(), toolbar_->maximumHeight())
                                  : 0;
    const int band = menuHeight + toolbarHeight;
    const int change = band - bandHeight();
    if (change != 0) {
        const QSize content = contentSize();
        setContentsMargins(0, band, 0, 0);
        if (change > 0) {
            setMaximumHeight(movedLimit(maximumHeight(), change));
            setMinimumHeight(movedLimit(minimumHeight(), change));
        } else {
            setMinimumHeight(movedLimit(minimumHeight(), change));
            setMaximumHeight(movedLimit(maximumHeight(), change));
        }
        resize(content.width(), content.height() + band);
        layout_.apply();
    }
    if (menuBar_ && !menuBar_->isNativeMenuBar()) {
        menuBar_->setGeometry(0, 0, width(), menuHeight);
        menuBar_->raise();
    }
    if (toolbar_) {
        toolbar_->setGeometry(0, menuHeight, width(), toolbarHeight);
    }
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (menuBar_) {
        menuBar_->resize(width(), menuBar_->height());
    }
    if (toolbar_) {
        toolbar_->resize(width(), toolbar_->height());
    }
    layout_.apply();
    frameChanged();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    refitWhenFramed();
    emit Moved();
    frameChanged();
}

void Window::frameChanged() {
    if (isVisible()) {
        frameSettling_.start();
    }
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitMenuBand();
    if (!event->spontaneous()) {
        fitToScreen(geometry());
        WindowList::bringToFront(this);
    }
}

void Window::fitToScreen(const QRect& requested) {
    if (!isWindow()) {
        return;
    }
    const QRect area = availableAreaFor(requested);
    if (area.isEmpty()) {
        return;
    }
    const QRect fitted =
        scrollingPage_ != nullptr
            ? fitScrollingFrameInto(requested, area, scrollingPage_->scrollBarExtent(),
                                    pageSurround_ + QSize(0, bandHeight()))
            : fitFrameInto(requested, area, minimumSize());
    const QRect placed =
        cascadeFrom_ ? cascadeFrameInto(fitted, cascadedFrames(), area, minimumSize(), kCascadeStep)
                     : fitted;
    placed_ = placed;
    if (placed == geometry()) {
        return;
    }
    if (scrollingPage_ != nullptr) {
        setFixedSize(placed.size());  // the page scrolls within what the screen allows
    }
    setGeometry(placed);
}

QRect Window::availableAreaFor(const QRect& requested) {
    const QScreen* screen = QGuiApplication::screenAt(requested.center());
    if (screen == nullptr) {
        screen = this->screen();
    }
    if (screen == nullptr) {
        return {};
    }
    const QRect frame = windowFrame();
    frameGuessed_ = !framed(frame);
    return screen->availableGeometry() -
           (frameGuessed_ ? kFrameAllowance : frameRoom(frame, geometry()));
}

void Window::resizeContentWithinScreen(const QSize& content) {
    const QRect requested(geometry().topLeft(),
                          QSize(content.width(), content.height() + bandHeight())
                              .boundedTo(maximumSize())
                              .expandedTo(minimumSize()));
    const QRect area = availableAreaFor(requested);
    placed_ = area.isEmpty() ? requested : fitFrameInto(requested, area, minimumSize());
    setGeometry(placed_);
}

// The frame as the window manager has it now. The widget's own frameGeometry() is updated
// only when the window moves, so it can keep a frame the window manager reported on the way.
QRect Window::windowFrame() const {
    return windowHandle() != nullptr ? windowHandle()->frameGeometry() : frameGeometry();
}

// A frame surrounds its window; one that does not is not known yet.
bool Window::framed(const QRect& frame) const {
    return frame != geometry() && frame.contains(geometry());
}

QList<QRect> Window::cascadedFrames() const {
    QList<QRect> frames;
    for (const Window* other : WindowList::windows()) {
        if (other != this && other->isWindow() && other->isVisible() && cascadeFrom_(*other)) {
            frames.append(other->geometry());
        }
    }
    return frames;
}

// A window manager may place the frame, not the window, where the window was asked to go,
// and may report a passing place on the way; with the real frame known, the place asked for
// is fitted again.
void Window::refitWhenFramed() {
    if (frameGuessed_ && isVisible() && framed(windowFrame())) {
        frameGuessed_ = false;
        fitToScreen(placed_);
    }
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
        fitMenuBand();
        return;
    }
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    if (isActiveWindow()) {
        refitWhenFramed();
        WindowList::bringToFront(this);
        emit Activate();
    } else {
        emit Deactivate();
    }
}

void Window::closeEvent(QCloseEvent* event) {
    if (cancelClose_ && cancelClose_()) {
        event->ignore();
        return;
    }
    emit Close();
    WindowList::remove(this);
    event->accept();
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QAbstractButton* button = isReturn                         ? defaultButton_.data()
                              : event->key() == Qt::Key_Escape ? cancelButton_.data()
                                                               : nullptr;
    if (button != nullptr && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (button->isEnabled()) {
            button->click();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kit

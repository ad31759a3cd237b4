#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "kit/LockLayout.h"

namespace kit {

class ScrollingPage;

// A top-level window whose controls sit at window coordinates and follow their locks
// when it is resized. It is deleted when it closes, and it is kept in WindowList from
// creation until then.
//
// A window may show a menu bar in a band across its top. The band is not part of the
// content area: window coordinates start below it, and the content size, position and
// size limits leave it out. The window grows or shrinks with the band, so its content
// keeps its size.
class Window : public QWidget {
    Q_OBJECT

  public:
    using MenuBarFactory = std::function<QMenuBar*(QWidget* window)>;

    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Every window created after this call shows a menu bar the factory makes for it; an
    // empty factory stops that.
    static void setMenuBarFactory(MenuBarFactory factory);

    // Puts the control (a descendant of this window) at the window rectangle and keeps it
    // there by its locks. A control on the scrolling page takes the window rectangle it has
    // while the page is scrolled to its top left.
    void place(QWidget* control, const QRect& windowRect, Locks locks);
    LockLayout& lockLayout() { return layout_; }

    // Shows the page, of a fixed size and with its controls placed on it, across the content
    // area, which the window keeps at the page's size. A screen too small for the window
    // makes it open fitted to its available area, at a fixed size: the page then scrolls.
    // Controls placed on the page keep their locks against the page's own edges.
    void setScrollingPage(QWidget* page);
    // The same in a part of the window: the page, as large as the window rectangle, scrolls
    // there, and the window keeps the room around it. The view follows all four edges, so a
    // window fitted to a short screen takes its loss from the page's view alone.
    void setScrollingPage(QWidget* page, const QRect& windowRect);
    ScrollingPage* scrollingPage() const { return scrollingPage_; }
    LockLayout* pageLayout() const { return pageLayout_.get(); }
    // Gives the page another size. The window follows it as far as the available area of its
    // screen allows; beyond that the page scrolls.
    void resizePage(const QSize& size);

    // A window that opens with its corner near that of a window the predicate names steps
    // down and right of it, within the available area, so that it hides none of them.
    void cascadeFrom(std::function<bool(const Window&)> predicate) {
        cascadeFrom_ = std::move(predicate);
    }

    // The colour that identifies the kind of window. It is kept, never painted.
    void setMarkerColor(const QColor& color) { markerColor_ = color; }
    QColor markerColor() const { return markerColor_; }

    // The window's menu bar; nullptr when it shows none.
    QMenuBar* menuBar() const { return menuBar_; }
    // A window shown as a sheet belongs to the window below it and shows no menu band; its
    // menu bar stays, without height, so that its shortcuts still reach the sheet.
    void setMenuBandShown(bool shown);

    // Shows the toolbar across the window in the band, below the menu bar: the content
    // area starts below it and keeps its size. The window takes ownership.
    void setToolbar(QWidget* toolbar);
    QWidget* toolbar() const { return toolbar_; }

    // The content area on the screen, below the menu band.
    QRect contentGeometry() const;
    int contentLeft() const { return contentGeometry().left(); }
    int contentTop() const { return contentGeometry().top(); }
    QSize contentSize() const { return contentsRect().size(); }
    void moveContentTo(int left, int top);
    void resizeContent(int width, int height);
    // Gives the shown window's content another size, as far as the available area of its
    // screen allows, moving the window where it would pass the area's edge.
    void resizeContentWithinScreen(const QSize& content);
    void setContentSizeLimits(const QSize& minimum, const QSize& maximum);
    QSize contentMaximumSize() const;
    void centerOnPrimaryScreen();

    // Answering true refuses a close; the window then stays open.
    void onCancelClose(std::function<bool()> handler) { cancelClose_ = std::move(handler); }

    // Return (or Enter) presses the default button and Escape the cancel button, when the
    // key reaches the window and the button is enabled; either may lie outside the window's
    // visible area. nullptr: none.
    void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
    QAbstractButton* defaultButton() const { return defaultButton_; }

  signals:
    void Activate();
    void Deactivate();
    void Moved();
    // The shown window was moved or resized and has kept its place and size for a moment:
    // the time to remember them.
    void FrameSettled();
    void Close();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int bandHeight() const { return contentsMargins().top(); }
    // Sizes the band to the menu bar and the toolbar, keeping the content's size and limits.
    void fitMenuBand();
    // Keeps a window that opens on its own within the available area of its screen, from the
    // place and size asked for.
    void fitToScreen(const QRect& requested);
    // Where the window may lie on the screen of the place asked for: the available area less
    // room for the window manager's frame, guessed while the window is not framed yet. Empty
    // without a screen.
    QRect availableAreaFor(const QRect& requested);
    // Fits again once the window manager has framed the window, if the fit at its showing
    // had to guess the frame.
    void refitWhenFramed();
    QRect windowFrame() const;
    bool framed(const QRect& frame) const;
    // The frames of the visible windows this one cascades from.
    QList<QRect> cascadedFrames() const;
    void frameChanged();

    LockLayout layout_;
    QColor markerColor_;
    QPointer<QMenuBar> menuBar_;
    bool menuBandShown_ = true;
    bool frameGuessed_ = false;
    QRect placed_;  // where the last fit put the window
    QPointer<QWidget> toolbar_;
    ScrollingPage* scrollingPage_ = nullptr;
    std::unique_ptr<LockLayout> pageLayout_;
    // Where the page's top left stands in the window, and the room the window keeps around it.
    QPoint pageOrigin_;
    QSize pageSurround_;
    std::function<bool(const Window&)> cascadeFrom_;
    std::function<bool()> cancelClose_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QAbstractButton> cancelButton_;
    QTimer frameSettling_;
};

}  // namespace kit

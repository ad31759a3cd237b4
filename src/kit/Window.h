#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "kit/LockLayout.h"

namespace kit {

// A top-level window whose controls sit at window coordinates and follow their locks
// when it is resized. It is deleted when it closes, and it is kept in WindowList from
// creation until then.
class Window : public QWidget {
    Q_OBJECT

  public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Puts the control (a descendant of this window) at the window rectangle and keeps it
    // there by its locks.
    void place(QWidget* control, const QRect& windowRect, Locks locks);
    LockLayout& lockLayout() { return layout_; }

    // The colour that identifies the kind of window. It is kept, never painted.
    void setMarkerColor(const QColor& color) { markerColor_ = color; }
    QColor markerColor() const { return markerColor_; }

    // Position of the content area's top-left corner on the screen.
    int contentLeft() const { return geometry().left(); }
    int contentTop() const { return geometry().top(); }
    void moveContentTo(int left, int top);
    void centerOnPrimaryScreen();

    // Answering true refuses a close; the window then stays open.
    void onCancelClose(std::function<bool()> handler) { cancelClose_ = std::move(handler); }

  signals:
    void Activate();
    void Deactivate();
    void Moved();
    void Close();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    LockLayout layout_;
    QColor markerColor_;
    std::function<bool()> cancelClose_;
};

}  // namespace kit

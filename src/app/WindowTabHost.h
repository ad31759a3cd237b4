#pragma once

#include <QTabWidget>

class QToolButton;

namespace kit {
class Window;
}  // namespace kit

namespace app {

// Stands in for the system's window tabs: a window that shows program windows as its tabs,
// with a new-tab button at the end of the tab bar for windows whose class answers
// "newWindowForTab:". A window in it stays in the window list and keeps its own title; it
// leaves its tab when it closes, and the host goes with its last tab.
class WindowTabHost : public QTabWidget {
    Q_OBJECT

  public:
    // The host that shows the window as a tab; nullptr when the window stands on its own.
    static WindowTabHost* of(const QWidget* window);
    // A new host in the window's place, shown, holding the window as its only tab at the
    // window's size.
    static WindowTabHost* around(kit::Window* window);

    // Adds the window as a tab after `beside` (NSWindowAbove) or before it (NSWindowBelow),
    // at the end when `beside` is not here, and makes it the current tab. The tabs keep
    // their size.
    void insertWindow(kit::Window* window, kit::Window* beside, int ordering);

    QToolButton* newTabButton() const { return newTabButton_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void tabRemoved(int index) override;

  private:
    WindowTabHost();
    void currentTabChanged();
    void newTabButton_Action();
    // Sizes the host so that its tabs get this size.
    void fitTabsTo(const QSize& tabSize);

    QToolButton* newTabButton_;
};

}  // namespace app

#pragma once

#include <QList>

namespace kit {

class Window;

// The open windows, front to back: a window joins at the back when it is created, comes
// to the front when it is shown or activated, and leaves when it closes.
class WindowList {
  public:
    static QList<Window*> windows();
    static Window* frontmost();

  private:
    friend class Window;
    static void add(Window* window);
    static void bringToFront(Window* window);
    static void remove(Window* window);
};

}  // namespace kit

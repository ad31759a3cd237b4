#pragma once

class QWidget;

namespace shell {

// The frontmost visible window of the program's window list; nullptr when none is open.
QWidget* frontmostWindow();

// Minimises the frontmost window. With no window open nothing happens and false is returned.
bool minimizeFrontmostWindow();

// Switches the frontmost window between its zoomed (maximised) and normal size. With no
// window open nothing happens and false is returned.
bool zoomFrontmostWindow();

}  // namespace shell

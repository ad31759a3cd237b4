#pragma once

#include <QString>
#include <functional>

#include "app/macOSTabbingSupport.h"

class QWidget;

namespace kit {
class Window;
}  // namespace kit

// Window tabs: a window joins another's tab group, and a window gets a handler for the
// new-tab button at the end of its tab bar. Windows that forbid tabs take no part.
namespace macOSTabbing {

// The new-tab handler: receives the window whose tab bar asked for a new tab.
using newWindowForTabDelegate = std::function<void(kit::Window* sender)>;

// Where a new tab goes, next to the window's own tab.
inline constexpr int NSWindowAbove = 1;   // after it
inline constexpr int NSWindowBelow = -1;  // before it

inline constexpr char kNewWindowForTab[] = "newWindowForTab:";

enum class TabbingMode { Automatic = 0, Preferred = 1, Disallowed = 2 };
void setTabbingMode(QWidget* window, TabbingMode mode);
TabbingMode tabbingMode(const QWidget* window);

// Adds the new window as a tab of the window's tab group (made around the window when it
// has none), then lays the group out again; the window keeps its size. Nothing happens
// when either window forbids tabs or is missing, or when they are the same window.
void addTabbedWindow(kit::Window* window, kit::Window* newWindow, int ordering);

// Gives the window a handler for the new-tab button of its tab bar.
void addNewWindowForTabEvent(kit::Window* window, const newWindowForTabDelegate& delegate);

// The method body for "newWindowForTab:": calls the handler registered for the receiver,
// when it still exists.
void handleNewTabEvent(macOSTabbingSupport::NativeObject receiver, const QString& selector);

}  // namespace macOSTabbing

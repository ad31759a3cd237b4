#pragma once

#include <QColor>
#include <QString>

namespace kit {
class Window;
}  // namespace kit

// Windows of a kind that must be found again carry a marker colour that is kept, never
// painted. The main window is found by its title, the product name.
namespace app {

inline constexpr QRgb kModelWindowMarker = qRgb(254, 254, 255);
inline constexpr QRgb kCompareMarker = qRgb(253, 255, 255);
inline constexpr QRgb kMyModelWindowMarker = qRgb(252, 252, 255);
inline constexpr QRgb kPerformanceResultsMarker = qRgb(255, 255, 250);
inline constexpr QRgb kTriviaWindowMarker = qRgb(255, 255, 212);

bool isWindowOfKind(const kit::Window* window, QRgb marker);

// Front to back, the first window of the kind; with a title, the first of the kind so
// titled (ignoring case). nullptr when there is none.
kit::Window* firstWindowOfKind(QRgb marker);
kit::Window* findWindow(const QString& title, QRgb marker);
// Front to back, the first window so titled, of any kind.
kit::Window* findWindowTitled(const QString& title);
kit::Window* mainWindowByTitle();

// Shows the window and brings it to the front; a window shown as a tab becomes its
// host's current tab.
void bringForward(kit::Window* window);

}  // namespace app

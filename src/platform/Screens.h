#pragma once

#include <QRect>
#include <functional>
#include <vector>

namespace platform {

// One attached display: its whole area and its available area (without panels and docks)
// in global coordinates, and how many pixels it draws per point.
struct Screen {
    QRect geometry;
    QRect available;
    qreal devicePixelRatio = 1.0;
};

// The attached displays in the system's order, the primary one first. Tests give their
// own list.
class Screens {
  public:
    using Source = std::function<std::vector<Screen>()>;

    static std::vector<Screen> attached();
    // An empty source restores the system's list.
    static void setSource(Source source);
};

}  // namespace platform

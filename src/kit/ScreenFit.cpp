#include "kit/ScreenFit.h"

#include <algorithm>

namespace kit {
namespace {

// The start of a span of the length moved into [areaStart, areaStart + areaLength); a span
// longer than the area starts at its start.
int fittedStart(int start, int length, int areaStart, int areaLength) {
    const int latest = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latest));
}

}  // namespace

QRect fitFrameInto(const QRect& frame, const QRect& area, const QSize& minimum) {
    if (area.isEmpty() || area.contains(frame)) {
        return frame;
    }
    const int width = std::max(std::min(frame.width(), area.width()), minimum.width());
    const int height = std::max(std::min(frame.height(), area.height()), minimum.height());
    return {fittedStart(frame.left(), width, area.left(), area.width()),
            fittedStart(frame.top(), height, area.top(), area.height()), width, height};
}

QRect fitScrollingFrameInto(const QRect& frame, const QRect& area, int scrollBarExtent) {
    if (area.isEmpty() || area.contains(frame)) {
        return frame;
    }
    // A bar in one direction may call for the other; a second pass settles both.
    bool vertical = false;
    bool horizontal = false;
    for (int pass = 0; pass < 2; ++pass) {
        vertical = frame.height() + (horizontal ? scrollBarExtent : 0) > area.height();
        horizontal = frame.width() + (vertical ? scrollBarExtent : 0) > area.width();
    }
    const QSize withBars =
        frame.size() + QSize(vertical ? scrollBarExtent : 0, horizontal ? scrollBarExtent : 0);
    return fitFrameInto(QRect(frame.topLeft(), withBars), area, QSize(0, 0));
}

}  // namespace kit

#include "kit/ScreenFit.h"

#include <algorithm>
#include <cstdlib>

namespace kit {
namespace {

// The start of a span of the length moved into [areaStart, areaStart + areaLength); a span
// longer than the area starts at its start.
int fittedStart(int start, int length, int areaStart, int areaLength) {
    const int latest = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, latest));
}

// Whether the corners lie less than a step apart in both directions.
bool coincide(const QPoint& first, const QPoint& second, int step) {
    return std::abs(first.x() - second.x()) < step && std::abs(first.y() - second.y()) < step;
}

// Whether the frame hides at least three quarters of the other.
bool hidesMostOf(const QRect& frame, const QRect& other) {
    const QRect hidden = frame.intersected(other);
    return 4LL * hidden.width() * hidden.height() >= 3LL * other.width() * other.height();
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

QRect fitScrollingFrameInto(const QRect& frame, const QRect& area, int scrollBarExtent,
                            const QSize& minimum) {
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
    return fitFrameInto(QRect(frame.topLeft(), withBars), area, minimum);
}

QRect cascadeFrameInto(const QRect& frame, const QList<QRect>& taken, const QRect& area,
                       const QSize& minimum, int step) {
    QRect cascaded = frame;
    // The corner moves down and right, past the frame it steps from; no frame is stepped
    // from twice.
    QList<QRect> steppedFrom;
    for (qsizetype steps = 0; steps < taken.size(); ++steps) {
        const auto covered = std::find_if(taken.begin(), taken.end(), [&](const QRect& other) {
            const QPoint past = other.topLeft() + QPoint(step, step);
            return !steppedFrom.contains(other) && past.x() >= cascaded.left() &&
                   past.y() >= cascaded.top() &&
                   (coincide(cascaded.topLeft(), other.topLeft(), step) ||
                    hidesMostOf(cascaded, other));
        });
        if (covered == taken.end()) {
            break;
        }
        QRect stepped(covered->topLeft() + QPoint(step, step), cascaded.size());
        if (!area.isEmpty()) {
            stepped.setRight(std::min(stepped.right(), area.right()));
            stepped.setBottom(std::min(stepped.bottom(), area.bottom()));
            stepped.setWidth(std::max(stepped.width(), minimum.width()));
            stepped.setHeight(std::max(stepped.height(), minimum.height()));
        }
        if (!area.isEmpty() && !area.contains(stepped)) {
            // Held at an edge, it steps only along the other; held at both, it stays.
            stepped.moveTo(fittedStart(stepped.left(), stepped.width(), area.left(), area.width()),
                           fittedStart(stepped.top(), stepped.height(), area.top(), area.height()));
            if (coincide(stepped.topLeft(), covered->topLeft(), step)) {
                break;
            }
        }
        steppedFrom.append(*covered);
        cascaded = stepped;
    }
    return cascaded;
}

}  // namespace kit

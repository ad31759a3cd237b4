#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace kit {

// The frame moved, and shrunk where it is larger, to lie within the area; never smaller
// than the minimum size, and a frame already inside is returned as it is.
QRect fitFrameInto(const QRect& frame, const QRect& area, const QSize& minimum);

// The frame of a window whose content scrolls, moved and shrunk to lie within the area, never
// below the minimum size. Where it shrinks in one direction it grows in the other, as far as
// the area allows, by the room the scroll bar of that direction takes.
QRect fitScrollingFrameInto(const QRect& frame, const QRect& area, int scrollBarExtent,
                            const QSize& minimum);

// The frame of a new window stepped down and right, `step` at a time, from each of the taken
// frames whose top-left corner lies less than a step from its own or that it hides for three
// quarters or more, so that it hides none of them. It stays within the area: it shrinks towards the
// minimum where a step would pass the area's bottom or right edge; where even the minimum would,
// it steps only along the other edge, and stops where it can step along neither.
QRect cascadeFrameInto(const QRect& frame, const QList<QRect>& taken, const QRect& area,
                       const QSize& minimum, int step);

}  // namespace kit

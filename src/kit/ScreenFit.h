#pragma once

#include <QRect>
#include <QSize>

namespace kit {

// The frame moved, and shrunk where it is larger, to lie within the area; never smaller
// than the minimum size, and a frame already inside is returned as it is.
QRect fitFrameInto(const QRect& frame, const QRect& area, const QSize& minimum);

// The frame of a window whose content scrolls, moved and shrunk to lie within the area. Where
// it shrinks in one direction it grows in the other, as far as the area allows, by the room
// the scroll bar of that direction takes.
QRect fitScrollingFrameInto(const QRect& frame, const QRect& area, int scrollBarExtent);

}  // namespace kit

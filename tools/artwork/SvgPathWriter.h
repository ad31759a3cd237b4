#pragma once

#include <QByteArray>
#include <QPainterPath>

namespace artwork {

// A standalone SVG document that fills the path in black on a 24 x 24 view box.
// Black on transparent, so the program can tint it to any colour.
QByteArray svgDocument(const QPainterPath& path);

}  // namespace artwork

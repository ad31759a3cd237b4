#pragma once

#include "NamedPicture.h"

namespace artwork {

// The sidebar pictures in normal and double density, the status lights of the My Models
// list and our stand-ins for the system's folder, smart-folder and computer pictures.
QList<NamedPicture> sidebarPictures();

// A white glyph on a coloured rounded tile, the look of every sidebar picture.
QImage renderTile(const QString& glyph, const QColor& colour, int pixels);

}  // namespace artwork

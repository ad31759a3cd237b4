#pragma once

#include <QColor>

#include "shell/PictureCache.h"

// The appearance colours and the model-icon cache of the catalog module, kept with the
// appearance helpers that set and fill them.
namespace InfoWindowMethods {

// Border colours of controls and dividers: the system separator colour once the
// appearance colours have been computed; black before.
inline QColor BorderLight{0, 0, 0};
inline QColor BorderDark{0, 0, 0};
// Panel fill in the dark appearance: the system quaternary label colour once computed.
inline QColor FillColorDark{0x3F, 0x40, 0x43};

// Model icons by icon file name, of the one size that ModelIconPreviewSize selects.
inline PictureCache ModelIconCache;

}  // namespace InfoWindowMethods

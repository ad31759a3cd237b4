#pragma once

#include <QString>

namespace InfoWindowMethods {

// The model that App.OpenInfoWindow hands to the next model window: its category key and
// its index there. Every new model window reads them; they keep their values afterwards.
inline QString IWLastModelCategory;
inline qint64 IWLastModelIndex = 0;

}  // namespace InfoWindowMethods

#pragma once

#include <QString>

namespace InfoWindowMethods {

// The file URL of the Images folder in Resources, the base of every page shown in an
// HTML view; empty when the folder is missing. Set by start-up.
inline QString IWPathToImages;
// The page template file in Resources; empty when it is missing. Set by start-up.
inline QString IWMVTempFile;

}  // namespace InfoWindowMethods

#pragma once

#include <QString>

namespace InfoWindowMethods {

// The edition flag read by the specification-sheet rows; true until start-up checks it.
extern bool VellotrixMAS;

// Sets VellotrixMAS from the build label of this build.
void CheckVellotrixEdition();

// Sets VellotrixMAS to whether `buildLabel` holds the letter A in either case.
void CheckVellotrixEdition(const QString& buildLabel);

}  // namespace InfoWindowMethods

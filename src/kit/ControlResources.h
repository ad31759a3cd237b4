#pragma once

namespace kit {

// Loads what controls load on their first use, for a first window not to wait for it: the
// font database with the application's font, and the style's clear-button icon of search
// fields (a lookup through the icon theme's folders). Interface thread only; meant for a
// moment it would otherwise be idle.
void PreloadControlResources();

}  // namespace kit

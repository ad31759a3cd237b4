#pragma once

#include <QPixmap>
#include <QString>

namespace InterfaceMethods {

// The system's folder, smart-folder and computer pictures at 64 x 64 points; the
// appearance module rebuilds them at start-up and after every change of appearance.
// Pictures need the application object, so each is made on first use.
QPixmap& SBIconFolder();
QPixmap& SBIconSmartFolder();
QPixmap& SBIconThisMac();

}  // namespace InterfaceMethods

namespace InfoWindowMethods {

// The picture of a sidebar tag ("sb.allmodels", "sb.mm.archive" ...), in its
// double-density or normal variant; a null picture for an unknown tag. Shipped pictures
// are opened on first use and shared afterwards.
QPixmap SidebarIcons(const QString& tag, bool doubleDensity);

}  // namespace InfoWindowMethods

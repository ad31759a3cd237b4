#pragma once

#include <QPixmap>
#include <QString>

namespace InfoWindowMethods {

// The picture of a sidebar tag ("sb.allmodels", "sb.mm.archive" ...), in its
// double-density or normal variant; a null picture for an unknown tag. The system's
// folder, smart-folder and computer pictures are InterfaceMethods.SBIconFolder,
// SBIconSmartFolder and SBIconThisMac, which LoadSidebarImages makes at start-up and after
// every change of appearance. Shipped pictures are opened on first use and shared.
QPixmap SidebarIcons(const QString& tag, bool doubleDensity);

}  // namespace InfoWindowMethods

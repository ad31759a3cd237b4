#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

#include "shell/AppearanceNotifier.h"

// The colours and pictures that follow the light or dark appearance, and the functions
// that make them. Painters all over the program read these properties; the appearance
// change handler recomputes them with AppearanceRowColors and LoadSidebarImages. Every
// colour is opaque black until AppearanceRowColors first runs.
namespace InterfaceMethods {

inline QColor RowColorEven{0, 0, 0};
inline QColor RowColorOdd{0, 0, 0};
inline QColor BorderControlLight{0, 0, 0};
inline QColor BorderControlDark{0, 0, 0};
inline QColor MWSelectionColor{0, 0, 0};
inline QColor MWPrimaryTextColor{0, 0, 0};
inline QColor MWSecondaryTextColor{0, 0, 0};
inline QColor PerformanceCapacityBorder{0, 0, 0};
inline QColor PerformanceCapacityFill{0, 0, 0};

// The system's folder, smart-folder and computer pictures at 64 × 64 points with alpha;
// null until LoadSidebarImages has run.
inline QImage SBIconFolder;
inline QImage SBIconSmartFolder;
inline QImage SBIconThisMac;

// The sidebar's icon size step, "1", "2" or "3"; kept here for the sidebar.
inline QString SBIconSize = QStringLiteral("1");

// Recomputes the colours above (and InfoWindowMethods' border and fill colours) from the
// system colours of the current appearance.
void AppearanceRowColors();

// Loads SBIconFolder, SBIconSmartFolder and SBIconThisMac.
void LoadSidebarImages();
// Where the system pictures come from, by the platform's image names "NSImageNameFolder",
// "NSImageNameFolderSmart" and "NSImageNameComputer". By default the program's own
// pictures SBIconFolder.png, SBIconSmartFolder.png and SBIconThisMac.png in Resources,
// with the style's folder and computer icons where one is missing. An empty source
// restores the default.
using SystemImageSource = std::function<QIcon(const QString& imageName)>;
void SetSystemImageSource(SystemImageSource source);

// The colour of a colour label (1, or 3 to 8) for the part "Border" or "Fill" (letter case
// ignored); black for any other label or part.
QColor ApplyMWLabels(int label, const QString& part);

// Applies the preference VellotrixUserInterfaceStyle: "System" follows the desktop, "Light"
// and "Dark" force Fusion with the program's own palettes, any other value changes
// nothing. With post, announces an appearance change (Notifications()) whatever the style.
void SetAppAppearance(bool post);

// The list icon of a model at the size that ModelIconPreviewSize chooses (40 points for
// "Large", else 16 points), made from the ready-made picture size nearest it and cached by
// icon name. A missing picture gives VellotrixIconLarge; the cache remembers the miss.
QPixmap VXGetModelPreviewIcon(const QString& iconName);
// The large list icon whatever the preference says; it uses the cache only while the
// preference is "Large".
QPixmap VXGetModelPreviewIconLarge(const QString& iconName);

// The script that hands the system accent colour to a page as its --accent-base ("#RRGGBB")
// and as its --accent-rgb, the colour's parts for rgba() ("r, g, b").
QString AccentColorScript();
// A colour's parts as --accent-rgb holds them.
QString AccentColorParts(const QColor& accent);
// Runs that script in the page of an HTML view (anything with ExecuteJavaScript).
template <typename Viewer>
void SetWebViewAccentColor(Viewer& viewer) {
    viewer.ExecuteJavaScript(AccentColorScript());
}

}  // namespace InterfaceMethods

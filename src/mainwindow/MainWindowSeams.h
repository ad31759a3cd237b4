#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace mainwindow {

// Temporary seam: what the main window calls of parts of the program that are not built
// yet, by their names there. Each owner fills in its slot; until then a slot does what
// its comment says.
struct MainWindowSeams {
    // App.IsSearchAvailable; unset: false.
    std::function<bool()> IsSearchAvailable;
    // App.CheckScript; unset: nothing.
    std::function<void()> CheckScript;
    // App.CheckWindowLocation(window name, "Top" or "Left", default); unset: the stored
    // value read with the default.
    std::function<qint64(const QString&, const QString&, qint64)> CheckWindowLocation;
    // App.CheckWindowDimensions(window name, "Height" or "Width", default, maximum); unset:
    // the stored value read with the default, the default when it is above the maximum.
    std::function<qint64(const QString&, const QString&, qint64, qint64)> CheckWindowDimensions;
    // App.DisableTabs(window); unset: nothing.
    std::function<void(QWidget*)> DisableTabs;
    // App.CurrentDisplayRetina(window); unset: nothing.
    std::function<void(QWidget*)> CurrentDisplayRetina;
    // VellotrixUpdate.VXUpdate's background check; unset: nothing.
    std::function<void()> CheckForUpdatesInBackground;
    // SmartCategory.SmartCategory with AddNew true, shown as a sheet on the main window;
    // unset: nothing.
    std::function<void()> ShowNewSmartCategorySheet;
    // MyModelsInsights.MyModelsInsights, shown; unset: nothing.
    std::function<void()> ShowMyModelsInsights;
    // Opens a web page in the default browser; unset: QDesktopServices.
    std::function<void(const QUrl&)> OpenURL;
};

MainWindowSeams& mainWindowSeams();

// Whether the search index is loaded (App.IsSearchAvailable).
bool searchIndexAvailable();

}  // namespace mainwindow

#pragma once

#include <QRect>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

class plist;
class QWidget;

// A window as the remembered window state sees it.
struct OpenWindowState {
    QString title;
    QRect frame;
    unsigned int markerRgb = 0;  // 0xRRGGBB of the window's marker background colour
};

// What catalog access uses of the application object. The application core owns the
// documents and fills this in at start-up; tests fill it in directly.
struct AppServices {
    plist* database = nullptr;
    plist* search = nullptr;
    plist* history = nullptr;
    plist* prefs = nullptr;
    std::atomic<bool> DatabaseReady = false;
    bool SaveWindowState = false;
    bool GlobalUseRetinaGraphics = false;
    QString RunningOnThisMac;

    std::function<void(const QString& title, const QString& category, qint64 index)> OpenInfoWindow;
    // Whether the window is on a double-density display; unset: the window's screen decides.
    std::function<bool(QWidget* window)> CurrentDisplayRetina;
    // The open windows in the application's window order.
    std::function<std::vector<OpenWindowState>()> OpenWindows;
};

AppServices& appServices();

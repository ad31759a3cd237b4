#pragma once

#include <QString>
#include <atomic>

class plist;
namespace store {
class SearchTexts;
}

// What catalog access uses of the application object. The application core owns the
// documents and fills this in at start-up; tests fill it in directly.
struct AppServices {
    plist* database = nullptr;
    plist* search = nullptr;
    plist* history = nullptr;
    const store::SearchTexts* searchTexts = nullptr;  // of `search`, made with it
    std::atomic<bool> DatabaseReady = false;
    bool SaveWindowState = false;
    bool GlobalUseRetinaGraphics = false;
    QString RunningOnThisMac;
};

AppServices& appServices();

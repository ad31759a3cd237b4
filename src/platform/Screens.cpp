#include "platform/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

Screens::Source& replacement() {
    static Screens::Source source;
    return source;
}

std::vector<Screen> systemScreens() {
    std::vector<Screen> screens;
    QList<QScreen*> all = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr && all.removeOne(primary)) {
        all.prepend(primary);
    }
    for (const QScreen* screen : all) {
        screens.push_back(
            {screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()});
    }
    return screens;
}

}  // namespace

std::vector<Screen> Screens::attached() {
    return replacement() ? replacement()() : systemScreens();
}

void Screens::setSource(Source source) {
    replacement() = std::move(source);
}

}  // namespace platform

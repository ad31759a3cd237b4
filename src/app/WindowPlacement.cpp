// Remembered window places fitted to the screens attached now, and small window services.
#include "app/Application.h"
#include "app/WindowKinds.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "platform/GlobalDefaults.h"
#include "platform/Screens.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace {

using plistText::EqualsIgnoringCase;

const QString kTop = QStringLiteral("Top");
const QString kLeft = QStringLiteral("Left");
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
constexpr qint64 kFallbackTop = 150;
constexpr qint64 kFallbackLeft = 50;
constexpr qint64 kInfoWindowOffset = 100;

// Whether the point lies on the available area of an attached screen, edges included.
bool liesOnAScreen(qint64 top, qint64 left) {
    for (const platform::Screen& screen : platform::Screens::attached()) {
        const QRect& area = screen.available;
        if (area.top() <= top && top <= qint64(area.top()) + area.height() && area.left() <= left &&
            left <= qint64(area.left()) + area.width()) {
            return true;
        }
    }
    return false;
}

// The saved edge that the field names when the corner is on a screen, else the fixed
// fallback; 0 for any other field.
qint64 placedEdge(qint64 top, qint64 left, const QString& field) {
    const bool onScreen = liesOnAScreen(top, left);
    if (EqualsIgnoringCase(field, kTop)) {
        return onScreen ? top : kFallbackTop;
    }
    if (EqualsIgnoringCase(field, kLeft)) {
        return onScreen ? left : kFallbackLeft;
    }
    return 0;
}

// The window or control's own window: a window shown as a tab counts, not its tab host.
const QWidget* ownWindowOf(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (qobject_cast<const kit::Window*>(at) != nullptr || at->isWindow()) {
            return at;
        }
    }
    return nullptr;
}

bool isDocumentWindow(const QWidget* window) {
    return window->window()->windowType() == Qt::Window;
}

}  // namespace

qint64 Application::CheckWindowLocation(const QString& windowKey, const QString& field,
                                        qint64 defaultValue) {
    plistDict* place =
        preferencesRoot()->child(QStringLiteral("WindowLocations"))->child(windowKey);
    const qint64 top = place->GetInteger(kTop, defaultValue);
    const qint64 left = place->GetInteger(kLeft, defaultValue);
    return placedEdge(top, left, field);
}

qint64 Application::CheckWindowDimensions(const QString& windowKey, const QString& field,
                                          qint64 defaultValue, qint64 maximum) {
    QString key;
    if (EqualsIgnoringCase(field, kHeight)) {
        key = kHeight;
    } else if (EqualsIgnoringCase(field, kWidth)) {
        key = kWidth;
    } else {
        return 0;
    }
    const qint64 saved = preferencesRoot()
                             ->child(QStringLiteral("WindowLocations"))
                             ->child(windowKey)
                             ->GetInteger(key, defaultValue);
    return saved <= maximum ? saved : defaultValue;
}

qint64 Application::CheckInfoWindowLocation(const QString& category, const QString& field) {
    const kit::Window* main = app::mainWindowByTitle();
    plistDict* place = preferencesRoot()->child(QStringLiteral("Categories"))->child(category);
    const qint64 top = place->GetInteger(
        kTop, main != nullptr ? main->contentTop() + kInfoWindowOffset : kInfoWindowOffset);
    const qint64 left = place->GetInteger(
        kLeft, main != nullptr ? main->contentLeft() + kInfoWindowOffset : kInfoWindowOffset);
    return placedEdge(top, left, field);
}

void Application::CheckKeepWindows() {
    const QString key = QStringLiteral("NSQuitAlwaysKeepsWindows");
    plistDict* root = preferencesRoot();
    bool keep = false;
    if (root->Exists(key)) {
        keep = root->GetBoolean(key);
    } else {
        const QString answer = platform::GlobalDefaults::read(key);
        keep =
            !answer.contains(QStringLiteral("does not exist")) && answer.contains(QLatin1Char('1'));
    }
    root->SetBoolean(QStringLiteral("ReopenInfoWindows"), keep);
}

qint64 Application::CAUBound(const QWidget* control) const {
    if (control == nullptr) {
        return -1;
    }
    const QWidget* window = ownWindowOf(control);
    qint64 members = 0;
    for (const QWidget* other : window->findChildren<const QWidget*>()) {
        if (ownWindowOf(other) == window &&
            EqualsIgnoringCase(other->objectName(), control->objectName())) {
            ++members;
        }
    }
    return members - 1;
}

void Application::MaximizeFrontmostWindow() {
    for (kit::Window* window : kit::WindowList::windows()) {
        if (!isDocumentWindow(window) || !window->isVisible()) {
            continue;
        }
        QWidget* frame = window->window();
        if (frame->isMinimized()) {
            frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
            frame->show();
        }
        return;
    }
}

bool Application::CurrentDisplayRetina(const QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (const platform::Screen& screen : platform::Screens::attached()) {
        if (screen.geometry.intersects(frame)) {
            GlobalUseRetinaGraphics = screen.devicePixelRatio == 2.0;
            return GlobalUseRetinaGraphics;
        }
    }
    return false;
}

void Application::StoreWindowLocation(const QString& windowKey, const kit::Window& window) {
    if (!prefs) {
        return;
    }
    plistDict* place = prefs->root()->child(QStringLiteral("WindowLocations"))->child(windowKey);
    place->SetInteger(kTop, qint64(window.contentTop()));
    place->SetInteger(kLeft, qint64(window.contentLeft()));
}

void Application::PlaceBesideMainWindow(const QString& windowKey, kit::Window& window) {
    qint64 top = 150;
    qint64 left = 150;
    if (CheckIfMainWindowIsOpen()) {
        if (kit::Window* main = app::mainWindowByTitle()) {
            top = main->contentTop();
            left = main->contentLeft() + 200;
        }
    }
    // Without a remembered place each edge takes its own default: reading the top would
    // otherwise store its default as the left edge too.
    plistDict* place = prefs->root()->child(QStringLiteral("WindowLocations"))->child(windowKey);
    if (!place->Exists(kLeft)) {
        place->SetInteger(kLeft, left);
    }
    top = CheckWindowLocation(windowKey, kTop, top);
    left = CheckWindowLocation(windowKey, kLeft, left);
    window.moveContentTo(static_cast<int>(left), static_cast<int>(top));
}

// The application's own menu commands, their enabling, and the Window menu's window list.
#include <QAction>
#include <QUrl>

#include "BuildSettings.h"
#include "app/Application.h"
#include "app/ErrorLog.h"
#include "app/VellotrixUpdate.h"
#include "app/WindowKinds.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "platform/Symbols.h"
#include "platform/SystemInfo.h"
#include "seams/Seams.h"
#include "shell/Menu.h"
#include "shell/OpenAddress.h"
#include "store/AppServices.h"
#include "store/RememberedState.h"
#include "store/TriviaTable.h"

namespace {

const QString kWindowsMenu = QStringLiteral("windowsmenu");
const QString kUpdateSymbol = QStringLiteral("gearshape.arrow.trianglehead.2.clockwise.rotate.90");

void enable(MenuBar& bar, const char* itemName) {
    if (MenuItem* item = bar.findItem(QString::fromLatin1(itemName))) {
        item->setEnabled(true);
    }
}

// The window as the user sees it: a window shown as a tab is its tab host.
QWidget* frontmostFrame() {
    for (kit::Window* window : kit::WindowList::windows()) {
        if (window->isVisible()) {
            return window->window();
        }
    }
    return nullptr;
}

}  // namespace

void Application::_ApplicationAddMenuHandlers() {
    handlersBar_ = &menuBar();
    MenuHandlers& handlers = handlersBar_->applicationHandlers();
    handlers.add(QStringLiteral("AppleAbout"), [this] { return _AppleAbout_Action(); });
    handlers.add(QStringLiteral("ApplePreferences"), [this] { return _ApplePreferences_Action(); });
    handlers.add(QStringLiteral("FileMainWindow"), [this] { return _FileMainWindow_Action(); });
    handlers.addArray(kWindowsMenu, [this](int index) { return _windowsmenu_Action(index); });
    handlers.add(QStringLiteral("WindowMinimize"), [this] { return _WindowMinimize_Action(); });
    handlers.add(QStringLiteral("HelpHelp"), [this] { return _HelpHelp_Action(); });
    handlers.add(QStringLiteral("AppleReportBugs"), [this] { return _AppleReportBugs_Action(); });
    handlers.add(QStringLiteral("FileGoto"), [this] { return _FileGoto_Action(); });
    handlers.add(QStringLiteral("WindowZoom"), [this] { return _WindowZoom_Action(); });
    handlers.add(QStringLiteral("AppleCheckforUpdates"),
                 [this] { return _AppleCheckforUpdates_Action(); });
    handlers.add(QStringLiteral("FileTrivia"), [this] { return _FileTrivia_Action(); });
    handlers.add(QStringLiteral("HelpVellotrixiOS"), [this] { return _HelpVellotrixiOS_Action(); });
    handlers.add(QStringLiteral("FileMMInsights"), [this] { return _FileMMInsights_Action(); });
    handlers.onEnableMenuItems([this](MenuBar&) { Event_EnableMenuItems(); });
}

void Application::HideMenuTemplates() {
    for (const QString& arrayName : {kWindowsMenu, QStringLiteral("ColorLabelMenu")}) {
        if (MenuItem* item = menuBar().findMember(arrayName, 0)) {
            item->setVisible(false);
        }
    }
}

MenuBar& Application::menuBar() const {
    return menuBar_ ? *menuBar_ : Menu::Instance();
}

void Application::setMenuBar(MenuBar* bar) {
    menuBar_ = bar;
}

void Application::Event_EnableMenuItems() {
    MenuBar& bar = menuBar();
    const bool hidden = PreferencesGetBoolean(QStringLiteral("HideVintageandObsolete"), false);
    if (MenuItem* item = bar.findItem(QStringLiteral("ViewSupportStatus"))) {
        item->setText(hidden ? QStringLiteral("Show Vintage and Obsolete models")
                             : QStringLiteral("Hide Vintage and Obsolete models"));
    }
    if (platform::SystemInfo::osVersionAtLeast(26)) {
        if (MenuItem* item = bar.findItem(QStringLiteral("AppleCheckforUpdates"))) {
            item->action()->setIcon(platform::Symbols::icon(kUpdateSymbol));
        }
    }
    for (const char* name : {"ApplePreferences", "WindowMinimize", "WindowZoom"}) {
        enable(bar, name);
    }
    if (MenuItem* item = bar.findItem(QStringLiteral("EnterFullScreenItem"))) {
        item->setVisible(false);
    }
    if (DatabaseReady.load(std::memory_order_acquire)) {
        for (const char* name :
             {"AppleAbout", "FileFind", "FileMainWindow", "AppleReportBugs", "FileGoto"}) {
            enable(bar, name);
        }
        // A quiz needs questions it can show.
        if (!InfoWindowMethods::PlayableTriviaEntries(appServices().database).isEmpty()) {
            enable(bar, "FileTrivia");
        }
    }
    disableCommandsWithoutWindow(bar);
}

// A command whose window is not part of the program yet, or that nothing answers, stays
// disabled rather than doing nothing.
void Application::disableCommandsWithoutWindow(MenuBar& bar) {
    const seams::Registry& windows = seams::registry();
    const std::pair<const char*, bool> commands[] = {
        {"AppleAbout", bool(windows.AboutBox)},
        {"ApplePreferences", bool(windows.Preferences)},
        {"AppleReportBugs", bool(windows.FeedbackWindow)},
        {"AppleCheckforUpdates", bool(windows.checkForUpdates)},
        {"FileGoto", bool(windows.GoToModel)},
        {"FileTrivia", bool(windows.TriviaWindow)},
        {"FileMMInsights", bool(windows.MyModelsInsights)},
        {"FileFind", bar.isAnswered(QStringLiteral("FileFind"))},
    };
    for (const auto& [name, available] : commands) {
        MenuItem* item = bar.findItem(QString::fromLatin1(name));
        if (item != nullptr && !available) {
            item->setEnabled(false);
        }
    }
}

// An error ends the rebuild at the failing step, silently.
void Application::BuildWindowsMenu() {
    app::runGuarded([this] {
        MenuBar& bar = menuBar();
        const QList<kit::Window*> windows = kit::WindowList::windows();
        for (qint64 n = WindowMenuCount; n >= 1; --n) {
            bar.remove(bar.findMember(kWindowsMenu, int(n)));
        }
        WindowMenuCount = windows.size();
        for (qsizetype i = 0; i < windows.size(); ++i) {
            MenuItem* item = bar.newMember(kWindowsMenu);
            const QString title = windows[i]->windowTitle();
            item->setText(title);
            item->setCheckMark(i == 0);
            item->setVisible(!title.isEmpty());
        }
        InfoWindowMethods::IWSaveState();
    });
}

bool Application::_AppleAbout_Action() {
    seams::Registry& registry = seams::registry();
    if (platform::SystemInfo::optionKeyDown()) {
        registry.AboutBox2();
    } else {
        registry.AboutBox();
    }
    return false;
}

bool Application::_ApplePreferences_Action() {
    seams::registry().Preferences();
    return false;
}

bool Application::_FileMainWindow_Action() {
    ShowMainWindow();
    return false;
}

bool Application::_windowsmenu_Action(int index) {
    const QList<kit::Window*> windows = kit::WindowList::windows();
    if (index >= 1 && index <= windows.size()) {
        app::bringForward(windows[index - 1]);
    }
    return false;
}

bool Application::_WindowMinimize_Action() {
    if (QWidget* frame = frontmostFrame()) {
        frame->showMinimized();
    }
    return false;
}

bool Application::_HelpHelp_Action() {
    shell::openWebAddress(QUrl(QString::fromUtf8(build_settings::kHelpUrl)));
    return true;
}

bool Application::_AppleReportBugs_Action() {
    OpenCorrectionWindow(QString());
    return true;
}

bool Application::_FileGoto_Action() {
    seams::registry().GoToModel();
    return true;
}

bool Application::_WindowZoom_Action() {
    if (QWidget* frame = frontmostFrame()) {
        frame->setWindowState(frame->windowState() ^ Qt::WindowMaximized);
    }
    return true;
}

bool Application::_AppleCheckforUpdates_Action() {
    if (VellotrixUpdate::VXUpdate) {
        seams::registry().checkForUpdates();
    }
    return true;
}

bool Application::_FileTrivia_Action() {
    seams::registry().TriviaWindow();
    return true;
}

bool Application::_HelpVellotrixiOS_Action() {
    shell::openWebAddress(QUrl(QString::fromUtf8(build_settings::kCompanionAppUrl)));
    return true;
}

bool Application::_FileMMInsights_Action() {
    seams::registry().MyModelsInsights();
    return true;
}

// Opening the model, My Model, benchmark and feedback windows and the user's own links,
// and keeping a window out of window tabs.
#include <QFileInfo>
#include <QUrl>

#include "app/Application.h"
#include "app/ErrorLog.h"
#include "app/ModelHandOver.h"
#include "app/WindowKinds.h"
#include "app/macOSTabbing.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "mymodels/VXUserData.h"
#include "platform/DesktopServices.h"
#include "platform/GlobalDefaults.h"
#include "seams/Seams.h"
#include "shell/AlertDialogs.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace {

using plistText::EqualsIgnoringCase;

// A path as a shell command line writes it, with each backslash making the character
// after it plain: "My\ Folder" is "My Folder".
QString unescapedShellPath(const QString& target) {
    QString path;
    path.reserve(target.size());
    for (qsizetype i = 0; i < target.size(); ++i) {
        if (target[i] == u'\\') {
            if (++i == target.size()) {
                break;
            }
        }
        path.append(target[i]);
    }
    return path;
}

// A web address goes to the browser; anything else is no web link.
bool openWebAddress(const QString& target) {
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        !(EqualsIgnoringCase(scheme, QStringLiteral("https")) ||
          EqualsIgnoringCase(scheme, QStringLiteral("http")))) {
        return false;
    }
    return platform::DesktopServices::openUrl(url);
}

bool openFileOrFolder(const QString& target) {
    const QString path = unescapedShellPath(target);
    return !path.isEmpty() && QFileInfo::exists(path) &&
           platform::DesktopServices::openUrl(
               QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

// The user's window-tabbing setting as the system's preferences tool answers for it:
// "always", "fullscreen", "manual", or its message that the setting does not exist.
QString windowTabbingMode() {
    return platform::GlobalDefaults::read(QStringLiteral("AppleWindowTabbingMode")).trimmed();
}

plistDict* myModelsEntry(qint64 entryIndex) {
    plist* document = VXUserData::MyModels.get();
    const QString key = QStringLiteral("MyModels");
    if (document == nullptr || !document->root()->Exists(key) ||
        document->root()->GetType(key) != QLatin1String("array")) {
        return nullptr;
    }
    return document->root()->child(key)->index(entryIndex);
}

}  // namespace

void Application::OpenInfoWindow(const QString& title, const QString& category, qint64 index) {
    if (kit::Window* open = app::findWindow(title, app::kModelWindowMarker)) {
        app::bringForward(open);
        return;
    }
    InfoWindowMethods::IWLastModelCategory = category;
    InfoWindowMethods::IWLastModelIndex = index;
    const QString segment =
        PreferencesGetString(QStringLiteral("IWSelectedSegmentName"), QStringLiteral("General"));
    seams::Registry& registry = seams::registry();
    registry.IWBuildModel(category, index, segment);
    kit::Window* tabGroup = EqualsIgnoringCase(windowTabbingMode(), QStringLiteral("always"))
                                ? app::firstWindowOfKind(app::kModelWindowMarker)
                                : nullptr;
    kit::Window* created = registry.ModelWindow();
    if (tabGroup != nullptr && created != nullptr) {
        macOSTabbing::addTabbedWindow(tabGroup, created, macOSTabbing::NSWindowAbove);
    }
}

// An index outside the collection opens nothing.
void Application::OpenMyModelWindow(const QString&, qint64 entryIndex) {
    plistDict* entry = myModelsEntry(entryIndex);
    if (entry == nullptr) {
        return;
    }
    const QString description = entry->GetString(QStringLiteral("Description"));
    if (kit::Window* open = app::findWindow(description, app::kMyModelWindowMarker)) {
        app::bringForward(open);
        return;
    }
    seams::registry().MyModelWindow(entryIndex);
}

// The open window is found by the model it shows: model names need not be unique.
void Application::OpenPerformanceWindow(const QString&, const QString& category, qint64 index) {
    seams::Registry& registry = seams::registry();
    for (kit::Window* window : kit::WindowList::windows()) {
        if (app::isWindowOfKind(window, app::kPerformanceResultsMarker) &&
            registry.PerformanceResults4_ShowsModel(window, category, index)) {
            window->close();
            return;
        }
    }
    registry.PerformanceResults4(category, index);
}

void Application::OpenCorrectionWindow(const QString& text) {
    seams::registry().FeedbackWindow(text);
}

void Application::OpenUserLink(const QString& kind, const QString& target) {
    bool opened = true;
    const auto failure = app::runGuarded([&] {
        if (EqualsIgnoringCase(kind, QStringLiteral("URL"))) {
            opened = openWebAddress(target);
        } else if (EqualsIgnoringCase(kind, QStringLiteral("File")) ||
                   EqualsIgnoringCase(kind, QStringLiteral("Folder"))) {
            opened = openFileOrFolder(target);
        }
    });
    if (failure || !opened) {
        AlertDialogs::AWFileNotFound();
    }
}

void Application::DisableTabs(QWidget* window) {
    macOSTabbing::setTabbingMode(window, macOSTabbing::TabbingMode::Disallowed);
}

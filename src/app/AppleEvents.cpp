// The reopen event, links of the vellotrix scheme and the open-model event, and the
// request that waits for the catalog.
#include <QFileInfo>

#include "app/AppleEvent.h"
#include "app/Application.h"
#include "app/WindowKinds.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "platform/Folders.h"
#include "store/CatalogLookups.h"
#include "store/plistText.h"

namespace {

using plistText::EqualsIgnoringCase;
namespace codes = app::AppleEventCodes;

// A URL of this many characters or more is not one of ours.
constexpr qsizetype kRefusedURLLength = 50;
const QString kScheme = QStringLiteral("vellotrix");
const QString kPrefix = QStringLiteral("vellotrix://");
const QString kOpenModelOption = QStringLiteral("--open-model");

enum ScriptKind { kNoRequest = 0, kByModelName = 1, kByUUID = 2 };

bool is(const QString& code, const char* expected) {
    return EqualsIgnoringCase(code, QString::fromLatin1(expected));
}

QString withoutFirstPrefix(const QString& url) {
    QString rest = url;
    const qsizetype at = rest.indexOf(kPrefix, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        rest.remove(at, kPrefix.size());
    }
    return rest;
}

app::AppleEvent makeEvent(const char* eventClass, const char* eventID) {
    return {QString::fromLatin1(eventClass), QString::fromLatin1(eventID), {}};
}

}  // namespace

namespace app {

std::vector<AppleEvent> AppleEventsFromArguments(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return {makeEvent(codes::kCoreEventClass, codes::kReopenApplication)};
    }
    std::vector<AppleEvent> events;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == kOpenModelOption) {
            if (i + 1 < arguments.size()) {
                AppleEvent event = makeEvent(codes::kVellotrixEventClass, codes::kOpenModel);
                event.parameters.insert(QString::fromLatin1(codes::kNameParameter), arguments[++i]);
                events.push_back(event);
            }
            continue;
        }
        AppleEvent event = makeEvent(codes::kInternetEventClass, codes::kGetURL);
        event.parameters.insert(QString::fromLatin1(codes::kDirectParameter), arguments[i]);
        events.push_back(event);
    }
    return events;
}

void DeliverAppleEvents(const QStringList& arguments) {
    for (const AppleEvent& event : AppleEventsFromArguments(arguments)) {
        App().Event_HandleAppleEvent(event, event.eventClass, event.eventID);
    }
}

}  // namespace app

bool Application::Event_HandleAppleEvent(const app::AppleEvent& event, const QString& eventClass,
                                         const QString& eventID) {
    if (!QFileInfo::exists(platform::Folders::preferencesFile())) {
        return false;
    }
    const bool catalogReady = DatabaseReady.load(std::memory_order_acquire);
    if (is(eventClass, codes::kCoreEventClass) && is(eventID, codes::kReopenApplication)) {
        if (catalogReady) {
            reopen();
        }
        return true;
    }
    if (is(eventID, codes::kOpenModel)) {
        const QString name = event.StringParam(QString::fromLatin1(codes::kNameParameter));
        if (catalogReady) {
            InfoWindowMethods::OpenModelByType(QStringLiteral("ModelName"), name);
        } else {
            ScriptType = kByModelName;
            ScriptModel = name;
        }
        return true;
    }
    if (!is(eventClass, codes::kInternetEventClass)) {
        return false;
    }
    const QString url = event.StringParam(QString::fromLatin1(codes::kDirectParameter));
    if (url.size() >= kRefusedURLLength || !EqualsIgnoringCase(url.section(u':', 0, 0), kScheme)) {
        return false;
    }
    const QString uuid = withoutFirstPrefix(url);
    if (catalogReady) {
        InfoWindowMethods::OpenModelByType(QStringLiteral("UUID"), uuid);
    } else {
        ScriptType = kByUUID;
        ScriptModel = uuid;
    }
    return true;
}

void Application::reopen() {
    const qsizetype open = kit::WindowList::windows().size();
    if (open == 0) {
        ShowMainWindow();
    } else if (open == 1) {
        kit::Window* main = app::mainWindowByTitle();
        QWidget* frame = main != nullptr ? main->window() : nullptr;
        if (frame != nullptr && frame->isMinimized()) {
            frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
            frame->show();
        }
    } else {
        MaximizeFrontmostWindow();
    }
}

void Application::CheckScript() {
    if (ScriptType == kByModelName) {
        InfoWindowMethods::OpenModelByType(QStringLiteral("ModelName"), ScriptModel);
    } else if (ScriptType == kByUUID) {
        InfoWindowMethods::OpenModelByType(QStringLiteral("UUID"), ScriptModel);
    }
    if (ScriptType != kNoRequest) {
        ScriptType = kNoRequest;
    }
}

#include "store/RememberedState.h"

#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/Preferences.h"
#include "store/plist.h"

namespace InfoWindowMethods {

QStringList SearchRecentStrings;

namespace {

constexpr unsigned int kModelWindowMarker = 0xFEFEFF;

plistDict* preferenceArray(const QString& key) {
    return store::preferences().child(key);
}

void loadRecentSearches() {
    plistDict* recents = preferenceArray(QStringLiteral("RecentSearches"));
    if (recents == nullptr) {
        return;
    }
    for (qint64 i = 0; i < recents->count(); ++i) {
        SearchRecentStrings.append(recents->GetString(QString::number(i)));
    }
}

void saveRecentSearches() {
    plistDict* recents = preferenceArray(QStringLiteral("RecentSearches"));
    if (recents == nullptr) {
        return;
    }
    recents->RemoveAll();
    for (const QString& text : SearchRecentStrings) {
        recents->AppendString(text);
    }
}

}  // namespace

void ManageSearchRecent(const QString& mode) {
    if (mode.compare(QLatin1String("Load"), Qt::CaseInsensitive) == 0) {
        loadRecentSearches();
    } else if (mode.compare(QLatin1String("Save"), Qt::CaseInsensitive) == 0) {
        saveRecentSearches();
    }
}

void RememberRecentSearches(const QStringList& recents) {
    SearchRecentStrings = recents;
    saveRecentSearches();
}

void IWSaveState() {
    AppServices& app = appServices();
    if (!app.DatabaseReady || !app.SaveWindowState) {
        return;
    }
    plistDict* openWindows = preferenceArray(QStringLiteral("OpenWindows"));
    if (openWindows == nullptr) {
        return;
    }
    openWindows->RemoveAll();
    for (const seams::OpenWindowState& window : seams::registry().OpenWindows()) {
        if (window.markerRgb != kModelWindowMarker) {
            continue;
        }
        openWindows->AppendDict();
        plistDict* entry = openWindows->index(openWindows->count() - 1);
        entry->SetString(QStringLiteral("ModelName"), window.title);
        entry->SetInteger(QStringLiteral("Height"), window.frame.height());
        entry->SetInteger(QStringLiteral("Top"), window.frame.top());
        entry->SetInteger(QStringLiteral("Left"), window.frame.left());
    }
}

}  // namespace InfoWindowMethods

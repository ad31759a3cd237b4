#include "mainwindow/MainWindowSeams.h"

#include "mainwindow/MainWindowPreferences.h"
#include "store/Preferences.h"
#include "store/plistDict.h"

namespace mainwindow {
namespace {

qint64 storedValue(const QString& window, const QString& key, qint64 defaultValue) {
    plistDict* root = store::preferences().root();
    if (root == nullptr) {
        return defaultValue;
    }
    plistDict* entry = root->child(QStringLiteral("WindowLocations"))->child(window);
    return entry == nullptr ? defaultValue : entry->GetInteger(key, defaultValue);
}

MainWindowSeams makeSeams() {
    MainWindowSeams seams;
    seams.CheckWindowLocation = storedValue;
    seams.CheckWindowDimensions = [](const QString& window, const QString& key, qint64 defaultValue,
                                     qint64 maximum) {
        const qint64 value = storedValue(window, key, defaultValue);
        return value > maximum ? defaultValue : value;
    };
    return seams;
}

}  // namespace

MainWindowSeams& mainWindowSeams() {
    static MainWindowSeams seams = makeSeams();
    return seams;
}

bool searchIndexAvailable() {
    const auto& available = mainWindowSeams().IsSearchAvailable;
    return available && available();
}

}  // namespace mainwindow

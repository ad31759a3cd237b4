/*
 * Reads a top-level preference from the shared preferences document, or gives the caller's default
 * when no document is open.
 */
#include "specsheet/SheetPreferences.h"

#include "store/AppServices.h"
#include "store/plist.h"

namespace specsheet {

QString PreferenceString(const QString& key, const QString& defaultValue) {
    plist* preferences = appServices().prefs;
    if (preferences == nullptr) {
        return defaultValue;
    }
    return preferences->root()->GetString(key, defaultValue);
}

}  // namespace specsheet

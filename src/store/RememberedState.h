#pragma once

#include <QString>
#include <QStringList>

namespace InfoWindowMethods {

// The recent search texts shared by the search fields while the program runs.
extern QStringList SearchRecentStrings;

// "Load" appends the preference array "RecentSearches" to SearchRecentStrings; "Save"
// replaces the array with SearchRecentStrings. The mode ignores case; any other does
// nothing.
void ManageSearchRecent(const QString& mode);

// A search field's recents changed by the user: they become the shared list and replace
// the preference array at once, so that the next prompt save keeps them.
void RememberRecentSearches(const QStringList& recents);

// Rewrites the preference array "OpenWindows" with the title, height, top and left of
// every open model window, when the catalog is ready and saving window state is on.
void IWSaveState();

}  // namespace InfoWindowMethods

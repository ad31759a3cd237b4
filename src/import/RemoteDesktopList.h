#pragma once

#include <optional>

#include "import/ImportedEntry.h"

class plistDict;

namespace importing {

class SerialNumberMatcher;

// One new entry per computer of a Remote Desktop computer list (root keys listName and
// items), in the list's order. No items gives none; items that is not an array, or a
// computer that is not a dictionary, refuses the list. The list is only read.
std::optional<ImportedEntries> ImportFromRemoteDesktopList(const plistDict* listRoot,
                                                           const SerialNumberMatcher& matcher);

// The Comments text of one computer.
QString RemoteDesktopComments(const plistDict* computer, const QString& listName);

}  // namespace importing

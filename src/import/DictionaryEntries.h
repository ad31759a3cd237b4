#pragma once

#include <plist/plist.h>

#include <QByteArrayView>
#include <functional>
#include <vector>

namespace importing {

// Calls `visit` with each key (its UTF-8 bytes, valid during the call) and value of a
// libplist dictionary, in the tree's order.
void forEachDictionaryEntry(plist_t dictionary,
                            const std::function<void(QByteArrayView key, plist_t value)>& visit);

// The items of a libplist array, in order, found in one walk (reading them by position
// may walk the array for each).
std::vector<plist_t> arrayItems(plist_t array);

}  // namespace importing

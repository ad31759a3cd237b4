#include "import/DictionaryEntries.h"

#include <cstdlib>
#include <memory>

namespace importing {

void forEachDictionaryEntry(plist_t dictionary,
                            const std::function<void(QByteArrayView key, plist_t value)>& visit) {
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(dictionary, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dictionary, iterator, &key, &value);
        if (key == nullptr) {
            break;
        }
        const std::unique_ptr<char, decltype(&std::free)> owned(key, &std::free);
        visit(QByteArrayView(key), value);
    }
    std::free(iterator);
}

std::vector<plist_t> arrayItems(plist_t array) {
    std::vector<plist_t> items;
    items.reserve(plist_array_get_size(array));
    plist_array_iter iterator = nullptr;
    plist_array_new_iter(array, &iterator);
    for (;;) {
        plist_t item = nullptr;
        plist_array_next_item(array, iterator, &item);
        if (item == nullptr) {
            break;
        }
        items.push_back(item);
    }
    std::free(iterator);
    return items;
}

}  // namespace importing

#include "store/SearchTexts.h"

#include "store/plist.h"

namespace store {

SearchTexts::SearchTexts(const plist& index) : index_(&index) {
    const plistDict* models = index.root()->FindChild(QStringLiteral("Index"));
    if (models == nullptr) {
        return;
    }
    texts_.reserve(models->count());
    for (qint64 i = 0; i < models->count(); ++i) {
        const QString uuid = models->keyAt(i);
        const plistDict* entry = models->FindChild(uuid);
        if (entry == nullptr) {
            continue;
        }
        texts_.insert(uuid, Texts{entry->ReadText(QStringLiteral("Search")).toCaseFolded(),
                                  entry->ReadText(QStringLiteral("ModelCode")).toCaseFolded()});
    }
}

const SearchTexts::Texts* SearchTexts::find(const QString& modelUUID) const {
    const auto found = texts_.constFind(modelUUID);
    return found == texts_.constEnd() ? nullptr : &found.value();
}

}  // namespace store

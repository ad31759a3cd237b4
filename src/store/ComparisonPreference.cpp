#include "store/ComparisonPreference.h"

#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace store {

namespace {

qint64 modelIndex(const plistDict& element) {
    if (!element.Exists(QStringLiteral("ModelIndex"))) {
        return 0;
    }
    bool whole = false;
    const qint64 index = element.ReadText(QStringLiteral("ModelIndex")).toLongLong(&whole);
    return whole ? index : -1;
}

}  // namespace

seams::ComparedModels ComparisonPreference() {
    const plistDict* root = preferences().root();
    const plistDict* comparison =
        root != nullptr ? root->FindChild(QStringLiteral("Comparison")) : nullptr;
    seams::ComparedModels models;
    if (comparison == nullptr || !comparison->isArray()) {
        return models;
    }
    for (qint64 i = 0; i < comparison->count(); ++i) {
        const plistDict* element = comparison->index(i);
        if (element != nullptr) {
            models.push_back(
                {element->ReadText(QStringLiteral("ModelCategory")), modelIndex(*element)});
        }
    }
    return models;
}

}  // namespace store

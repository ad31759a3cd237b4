#include "import/SerialNumberMatch.h"

#include <QStringList>

#include "mymodels/MyModelEntry.h"
#include "store/ModelCodes.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace importing {
namespace {

// The Mac families in the order in which they are searched.
const QStringList& familyOrder() {
    static const QStringList keys = {
        "eMacs",      "iBooks",           "iMacs",     "MacStudios",
        "Macminis",   "MacPros",          "MacBooks",  "MacBookAir",
        "MacBookNeo", "MacBookPros",      "PowerMacs", "PowerMacGSeries",
        "PowerBooks", "PowerBookGSeries", "Servers",   "Xserves"};
    return keys;
}

}  // namespace

SerialNumberMatcher::SerialNumberMatcher(const plist* catalog, const plist* searchIndex) {
    if (catalog == nullptr) {
        return;
    }
    const plistDict* index =
        searchIndex ? searchIndex->root()->FindChild(QStringLiteral("Index")) : nullptr;
    for (const QString& key : familyOrder()) {
        const plistDict* family = catalog->root()->FindChild(key);
        for (qint64 i = 0; family != nullptr && i < family->count(); ++i) {
            const plistDict* record = family->index(i);
            const QString uuid = record ? record->ReadText(QStringLiteral("UUID")) : QString();
            const plistDict* entry = index && !uuid.isEmpty() ? index->FindChild(uuid) : nullptr;
            if (entry != nullptr) {
                models_.emplace_back(uuid, entry->ReadText(QStringLiteral("ModelCode")));
            }
        }
    }
}

QString SerialNumberMatcher::ModelCode(const QString& serialNumber) {
    switch (serialNumber.size()) {
        case 11:
            return serialNumber.right(3);
        case 12:
            return serialNumber.right(4);
        default:
            return {};
    }
}

QString SerialNumberMatcher::AddBySerialNumber(const QString& serialNumber) const {
    const QString code = ModelCode(serialNumber);
    if (!code.isEmpty()) {
        for (const auto& [uuid, modelCode] : models_) {
            if (store::ListsModelCode(modelCode, code)) {
                return uuid;
            }
        }
    }
    return MyModelEntry::NoModelUUID;
}

}  // namespace importing

#include "mainwindow/MyModelsCollection.h"

#include "mymodels/MyModelEntry.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "store/plistText.h"

namespace mainwindow {

plistDict* MyModelsEntries() {
    if (VXUserData::MyModels == nullptr) {
        return nullptr;
    }
    plistDict* root = VXUserData::MyModels->root();
    return root->Exists(MyModelsDocument::MyModels) ? root->child(MyModelsDocument::MyModels)
                                                    : nullptr;
}

qint64 MyModelsEntryIndex(const QString& uuid) {
    plistDict* entries = MyModelsEntries();
    if (entries == nullptr || uuid.trimmed().isEmpty()) {
        return -1;
    }
    for (qint64 i = 0; i < entries->count(); ++i) {
        plistDict* entry = entries->index(i);
        if (entry != nullptr && entry->Exists(MyModelEntry::UUID) &&
            plistText::EqualsIgnoringCase(entry->GetString(MyModelEntry::UUID), uuid)) {
            return i;
        }
    }
    return -1;
}

}  // namespace mainwindow

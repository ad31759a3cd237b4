// Finding and deleting entries of the collection by their identifier.
#include "mymodels/MyModelEntry.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "store/plistText.h"

namespace VXUserData {
namespace {

plistDict* collection() {
    return MyModels ? MyModels->root()->child(MyModelsDocument::MyModels) : nullptr;
}

// The entry's UUID; an entry without one gets an empty one, as every reader does.
QString entryUUID(plistDict* entries, qint64 position) {
    plistDict* entry = entries->index(position);
    return entry ? entry->GetString(MyModelEntry::UUID) : QString();
}

bool markedForDeletion(const QString& uuid) {
    return DeleteSelectedUUIDs && DeleteSelectedUUIDs->Exists(uuid);
}

// Replaces the elements of the array with copies of those of the other, in one pass that
// nothing else runs in between.
void replaceElements(plistDict* array, plistDict* replacement) {
    for (qint64 last = array->count() - 1; last >= 0; --last) {
        array->Remove(last);
    }
    for (qint64 i = 0; i < replacement->count(); ++i) {
        replacement->Copy(QString::number(i), array);
    }
}

}  // namespace

bool CheckMyModelExists(const QString& uuid) {
    plistDict* entries = collection();
    if (!entries) {
        return false;
    }
    for (qint64 i = 0; i < entries->count(); ++i) {
        if (plistText::EqualsIgnoringCase(entryUUID(entries, i), uuid)) {
            return true;
        }
    }
    return false;
}

// The entries that stay are copied out first; the collection changes only once that
// copy is complete, so no partial collection can be seen or saved.
SaveResult DeletePendingEntries() {
    plistDict* entries = collection();
    if (!entries || !entries->isArray()) {
        return SaveResult::Failed;
    }
    plistDict scratch;
    scratch.AddArray(QStringLiteral("Temp"));
    plistDict* kept = scratch.child(QStringLiteral("Temp"));
    for (qint64 i = 0; i < entries->count(); ++i) {
        if (!markedForDeletion(entryUUID(entries, i))) {
            entries->Copy(QString::number(i), kept);
        }
    }
    replaceElements(entries, kept);
    if (DeleteSelectedUUIDs) {
        DeleteSelectedUUIDs = std::make_unique<plistDict>();
    }
    return SaveUserDataModels();
}

}  // namespace VXUserData

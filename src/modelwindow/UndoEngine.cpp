#include "modelwindow/UndoEngine.h"

namespace {

bool sameReference(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
    }
    return a == b;
}

}  // namespace

void UndoEngine::Backup(const QString& label, Undoable* object, const QVariant& reference) {
    if (restoring || object == nullptr) {
        return;
    }
    QVariant snapshot = object->Backup(reference);
    truncate(PositionP + 1);
    objRef.push_back(reference);
    editLabel.append(label);
    objP.push_back(object);
    bakP.push_back(std::move(snapshot));
    ++PositionP;
    if (maxundoP > 0 && PositionP >= maxundoP) {
        removeAt(0);
        --PositionP;
    }
}

void UndoEngine::Undo() {
    if (PositionP < 0) {
        return;
    }
    const qint64 index = PositionP--;
    backupAndRestore(index);
}

void UndoEngine::Redo() {
    if (!CanRedo()) {
        return;
    }
    backupAndRestore(++PositionP);
}

QString UndoEngine::UndoLabel() const {
    return PositionP >= 0 ? editLabel[PositionP] : QString();
}

QString UndoEngine::RedoLabel() const {
    return CanRedo() ? editLabel[PositionP + 1] : QString();
}

void UndoEngine::Reset() {
    truncate(0);
    PositionP = -1;
}

void UndoEngine::Pop() {
    if (PositionP < 0) {
        return;
    }
    --PositionP;
    truncate(PositionP + 1);
}

void UndoEngine::RemoveByObjRef(const QVariant& reference) {
    for (qint64 i = count() - 1; i >= 0; --i) {
        if (sameReference(objRef[i], reference)) {
            removeAt(i);
            if (i <= PositionP) {
                --PositionP;
            }
        }
    }
}

void UndoEngine::Remove(const Undoable* object) {
    for (qint64 i = count() - 1; i >= 0; --i) {
        if (objP[i] == object) {
            removeAt(i);
            if (i <= PositionP) {
                --PositionP;
            }
        }
    }
}

// The state taken before the snapshot is applied becomes the entry's snapshot, ready for
// the opposite direction. A failing object leaves the entry as it was.
void UndoEngine::backupAndRestore(qint64 index) {
    Undoable* object = objP[index];
    restoring = true;
    try {
        QVariant current = object->Backup(objRef[index]);
        object->Restore(bakP[index]);
        restoring = false;
        bakP[index] = std::move(current);
    } catch (...) {
        restoring = false;
        throw;
    }
}

void UndoEngine::truncate(qint64 length) {
    bakP.resize(length);
    editLabel.resize(length);
    objP.resize(length);
    objRef.resize(length);
}

void UndoEngine::removeAt(qint64 index) {
    bakP.erase(bakP.begin() + index);
    editLabel.removeAt(index);
    objP.erase(objP.begin() + index);
    objRef.erase(objRef.begin() + index);
}

// Removing, moving, copying and renaming keys.
#include <QRegularExpression>

#include "store/TypeNames.h"
#include "store/VXError.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

bool readsAsWholeNumber(const QString& text, qint64* number) {
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*-?\\d+\\s*$"));
    if (!wholeNumber.match(text).hasMatch()) {
        return false;
    }
    *number = plistText::TextToNumber(text.trimmed()).integer;
    return true;
}

}  // namespace

void plistDict::Remove(qint64 element) {
    removeElement(element);
}

void plistDict::Remove(const QString& keyOrElement) {
    qint64 element = 0;
    if (isArray_ && readsAsWholeNumber(keyOrElement, &element)) {
        removeElement(element);
    } else {
        removeKey(keyOrElement);
    }
}

void plistDict::RemoveAll() {
    treeChanged();
    entries_.clear();
    positions_.clear();
    numbered_ = isArray_;
}

void plistDict::removeElement(qint64 element) {
    if (!CheckArray()) {
        return;
    }
    const qint64 elements = count();
    const qsizetype at = position(QString::number(element));
    if (element < 0 || element > elements - 1 || at < 0) {
        SetError(true, QStringLiteral("Subscript out of range"));
        return;
    }
    eraseEntry(at);
    if (numbered_) {
        renameNodeElementsFrom(at);
        return;
    }
    for (qint64 later = element + 1; later < elements; ++later) {
        const qsizetype laterAt = position(QString::number(later));
        if (laterAt >= 0) {
            renameEntry(laterAt, QString::number(later - 1));
        }
    }
}

// The dict and array elements of a numbered array, from a position on, take their numbers
// as names.
void plistDict::renameNodeElementsFrom(qsizetype first) {
    for (auto at = size_t(first); at < entries_.size(); ++at) {
        if (plistDict* node = entries_[at].node.get()) {
            node->name_ = QString::number(at);
        }
    }
}

void plistDict::removeKey(const QString& key) {
    const qsizetype at = position(key);
    if (at < 0) {
        throw VXError(QStringLiteral("Key not found: ") + key);
    }
    eraseEntry(at);
}

void plistDict::Move(const QString& key, plistDict* destination) {
    Move(key, destination, true, QString());
}

void plistDict::Copy(const QString& key, plistDict* destination) {
    Move(key, destination, false, QString());
}

void plistDict::Move(const QString& key, plistDict* destination, bool deleteSource,
                     const QString& newName) {
    SetError(false, QString());
    if (!destination) {
        SetError(true, QStringLiteral("Destination is nil"));
        return;
    }
    const Entry* source = entry(key);
    if (!source) {
        SetError(true, QStringLiteral("Source does not exist."));
        return;
    }
    const QString targetName = newName.isEmpty() ? key : newName;
    if (destination == this && plistText::EqualsIgnoringCase(targetName, key)) {
        return;
    }
    const CopySource copied{source->type, source->value, source->node.get()};
    if (copyEntry(copied, destination, targetName) && deleteSource) {
        Remove(key);
    }
}

void plistDict::Rename(const QString& key, const QString& newName) {
    SetError(false, QString());
    if (Exists(newName)) {
        SetError(true, QStringLiteral("Key ") + newName + QStringLiteral(" already exists."));
        return;
    }
    Move(key, this, true, newName);
}

bool plistDict::copyEntry(const CopySource& source, plistDict* destination,
                          const QString& targetName) {
    if (!source.node) {
        return copyScalar(source, destination, targetName);
    }
    // A destination inside the source copies a snapshot, so the copy cannot grow itself.
    std::unique_ptr<plistDict> snapshot;
    plistDict* from = source.node;
    if (source.node->contains(destination)) {
        snapshot = std::make_unique<plistDict>();
        snapshot->attach(QString(), source.node->isArray_, nullptr, nullptr);
        source.node->copyKeysInto(snapshot.get());
        from = snapshot.get();
    }
    plistDict* target = copyTarget(source, destination, targetName);
    if (!target) {
        return false;
    }
    from->copyKeysInto(target);
    return true;
}

// The node that receives a copied dict or array: a new element of an array destination,
// a new child, or the existing dict or array of that name (the copy then merges into it).
plistDict* plistDict::copyTarget(const CopySource& source, plistDict* destination,
                                 const QString& targetName) {
    const bool array = source.node->isArray_;
    if (destination->isArray_) {
        if (array) {
            destination->AppendArray();
        } else {
            destination->AddChild(destination->nextElementKey());
        }
        return destination->entries_.back().node.get();
    }
    if (array) {
        destination->AddArray(targetName);
    } else {
        destination->AddChild(targetName);
    }
    const Entry* existing = destination->entry(targetName);
    return existing->node ? existing->node.get() : nullptr;
}

void plistDict::copyKeysInto(plistDict* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Move(keyText(i), target, false, QString());
    }
}

// Scalars are copied verbatim: the same type name and the same text.
bool plistDict::copyScalar(const CopySource& source, plistDict* destination,
                           const QString& targetName) {
    if (destination->isArray_) {
        if (!destination->CheckArray()) {
            return false;
        }
        destination->appendScalar(source.type, source.value);
        return true;
    }
    if (plistText::EqualsIgnoringCase(source.type, TypeNames::data())) {
        destination->storeScalar(targetName, source.type, source.value);
        return true;
    }
    return destination->setChecked(targetName, source.type, source.value);
}

bool plistDict::contains(const plistDict* node) const {
    for (const plistDict* walk = node; walk; walk = walk->parent_) {
        if (walk == this) {
            return true;
        }
    }
    return false;
}

// Building trees: child nodes and array elements.
#include "store/TypeNames.h"
#include "store/VXError.h"
#include "store/plistDict.h"
#include "store/plistText.h"

void plistDict::AddChild(const QString& key) {
    SetError(false, QString());
    // Any entry under the key counts, whether scalar, dictionary or array, and letter case is
    // ignored. child() relies on this refusal to record its error for a scalar.
    if (Exists(key)) {
        SetError(true, QStringLiteral("Child exists: ") + key + QStringLiteral(" already exists"));
        return;
    }
    addChildNode(key);
}

// A child under a key the node lacks.
plistDict* plistDict::addChildNode(const QString& key) {
    plistDict* added = makeChild(key, false);
    // makeChild() has just appended the entry, so it is the last one and its folded key and hash
    // can be reused.
    searched_.insert(foldedKey(entries_.back()), false);
    return added;
}

void plistDict::AddEmptyTextToChildren(const std::vector<QString>& keys, const QString& textKey) {
    // Folded once for all children. It must own its text: the lookups in the loop share the
    // thread's buffer and could overwrite a key from lookupKey().
    const FoldedKey folded = foldedKey(textKey);
    for (const QString& key : keys) {
        const qsizetype at = position(key);
        if (at < 0) {
            addChildNode(key)->addEmptyText(textKey, folded);
        } else if (plistDict* node = entries_[size_t(at)].node.get()) {
            node->addEmptyText(textKey, folded);
        }
    }
}

// An empty text under a key the node lacks, its case-folded form worked out by the caller.
void plistDict::addEmptyText(const QString& key, const FoldedKey& folded) {
    // insertEntry() does not look for duplicates, so this check keeps an existing value from
    // getting a second entry.
    if (position(folded) < 0) {
        setScalar(insertEntry(key, folded), TypeNames::string(), QString());
    }
}

bool plistDict::AddArray(const QString& key) {
    SetError(false, QString());
    if (Exists(key)) {
        SetError(true, QStringLiteral("Array exists: ") + key + QStringLiteral(" already exists"));
        return false;
    }
    makeChild(key, true);
    searched_.insert(foldedKey(entries_.back()), false);
    return true;
}

bool plistDict::CheckArray() {
    SetError(false, QString());
    // Asks what the node is, not how its keys are kept: an array that has stored its keys still
    // passes.
    if (isArray_) {
        return true;
    }
    SetError(true, name_ + QStringLiteral(" is not an array"));
    return false;
}

// A numbered array takes the value without making a key text: a short-lived text per
// element would leave the values scattered on the heap, and emptying a large array slow.
void plistDict::appendScalar(const QString& type, const QString& text) {
    if (numbered_) {
        // insertEntry() is bypassed here, so the change is reported by hand. The count before the
        // append is the new element's number: with 3 elements it is 3.
        treeChanged();
        indexOf_ = count();
        Entry& added = entries_.emplace_back();
        added.type = type;
        added.value = text;
        return;
    }
    // An array with stored keys may already use the number equal to its count, so a free one is
    // searched for.
    const QString key = nextElementKey();
    indexOf_ = key.toLongLong();
    Entry& added = insertEntry(key);
    added.type = type;
    added.value = text;
}

void plistDict::AppendDict() {
    if (!CheckArray()) {
        return;
    }
    const QString key = nextElementKey();
    // The array remembers the number of its latest appended element. A refused append returns
    // earlier and leaves it as it was.
    indexOf_ = key.toLongLong();
    makeChild(key, false);
}

void plistDict::AppendArray() {
    if (!CheckArray()) {
        return;
    }
    const QString key = nextElementKey();
    indexOf_ = key.toLongLong();
    makeChild(key, true);
}

void plistDict::AppendString(const QString& value) {
    if (CheckArray()) {
        appendScalar(TypeNames::string(), value);
    }
}

void plistDict::AppendData(const QString& value) {
    if (CheckArray()) {
        appendScalar(TypeNames::data(), value);
    }
}

void plistDict::AppendInteger(qint64 value) {
    if (CheckArray()) {
        appendScalar(TypeNames::integer(), plistText::IntegerText(value));
    }
}

void plistDict::AppendDouble(double value) {
    if (CheckArray()) {
        appendScalar(TypeNames::real(), plistText::RealText(value));
    }
}

void plistDict::AppendBoolean(bool value) {
    if (CheckArray()) {
        appendScalar(TypeNames::boolean(),
                     value ? QStringLiteral("true") : QStringLiteral("false"));
    }
}

void plistDict::AppendDate(const QDateTime& value) {
    // Tested before the array check, so an invalid date throws on any node and leaves the
    // document's error untouched.
    if (!value.isValid()) {
        throw VXError(QStringLiteral("Date object is nil"));
    }
    if (CheckArray()) {
        appendScalar(TypeNames::date(), plistText::DateText(value));
    }
}

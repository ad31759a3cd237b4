/*
 * Holds the entries of one property-list node in the order they were added and finds them by
 * case-folded key. Lookups go through position(), which asks the table positions_ or, in a
 * numbered array, reads the place straight from the digits of the key. Insertion, erasing,
 * renaming and adoption of read entries must keep entries_ and positions_ in step, and they report
 * each change up to the document through treeChanged(). The table's keys are views of text owned
 * by the entries, which dictates the order of steps wherever an entry is changed or dropped.
 * Errors are kept on the document, so a later call can clear what an earlier one recorded.
 */
#include "store/plistDict.h"

#include <string>
#include <string_view>

#include "store/TypeNames.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace {

// The key texts of the first elements, made once per thread and shared by every array, so
// that walking an array's keys allocates nothing.
QString elementKeyText(size_t number) {
    constexpr size_t kSharedTexts = 4096;
    // Numbers from 4096 on get a fresh text per call, which bounds what the cache of each thread
    // can hold.
    if (number >= kSharedTexts) {
        return QString::number(number);
    }
    thread_local std::vector<QString> texts;
    // Fills every gap up to the number: a first request for 10 makes the texts "0" to "10". The
    // result is returned by value because a later push_back may move the vector's elements.
    while (texts.size() <= number) {
        texts.push_back(QString::number(texts.size()));
    }
    return texts[number];
}

}  // namespace

plistDict::plistDict() = default;

// Children are released one level at a time, so a deep tree cannot exhaust the stack.
plistDict::~plistDict() {
    // Nodes are moved out of their parents into this list, so a node has no children left in its
    // entries when its own destructor runs, and that destructor does not recurse into them.
    std::vector<std::unique_ptr<plistDict>> pending;
    const auto release = [&pending](std::vector<Entry>& entries) {
        for (Entry& item : entries) {
            if (item.node) {
                pending.push_back(std::move(item.node));
            }
        }
    };
    release(entries_);
    while (!pending.empty()) {
        // The node leaves the list before its children are added, since pop_back would otherwise
        // drop one of the children instead.
        std::unique_ptr<plistDict> node = std::move(pending.back());
        pending.pop_back();
        release(node->entries_);
    }
}

// Keys are nearly always ASCII: fold those without the Unicode tables, and hand back a key
// that is folded already as it is.
QString plistDict::fold(const QString& key) {
    bool hasUpper = false;
    for (const QChar c : key) {
        const char16_t unit = c.unicode();
        // A single unit outside ASCII sends the whole key to Qt's folding. Within ASCII only A to
        // Z change, by adding 32: "N" (78) becomes "n" (110).
        if (unit >= 0x80) {
            return key.toCaseFolded();
        }
        hasUpper = hasUpper || (unit >= u'A' && unit <= u'Z');
    }
    if (!hasUpper) {
        return key;
    }
    QString folded = key;
    for (QChar& c : folded) {
        const char16_t unit = c.unicode();
        if (unit >= u'A' && unit <= u'Z') {
            c = QChar(char16_t(unit + (u'a' - u'A')));
        }
    }
    return folded;
}

size_t plistDict::hashOf(const QString& folded) {
    // Hashes the UTF-16 units in place, without a copy. The text must be folded already, or keys
    // that differ only in case would get different hashes and miss each other in the tables.
    return std::hash<std::u16string_view>{}(std::u16string_view(
        reinterpret_cast<const char16_t*>(folded.constData()), static_cast<size_t>(folded.size())));
}

plistDict::FoldedKey plistDict::foldedKey(const QString& key) {
    QString folded = fold(key);
    // The hash is taken before the text is moved into the result; afterwards the text would be
    // empty.
    const size_t hash = hashOf(folded);
    return {std::move(folded), hash};
}

// The folded key for one lookup. An ASCII key with capitals is folded into a buffer of the
// thread, so looking a key up allocates nothing.
plistDict::FoldedKey plistDict::lookupKey(const QString& key) {
    thread_local std::u16string buffer;
    bool hasUpper = false;
    for (const QChar c : key) {
        if (c.unicode() >= 0x80) {
            return foldedKey(key);
        }
        hasUpper = hasUpper || (c.unicode() >= u'A' && c.unicode() <= u'Z');
    }
    if (!hasUpper) {
        return {key, hashOf(key)};
    }
    buffer.assign(reinterpret_cast<const char16_t*>(key.constData()), size_t(key.size()));
    for (char16_t& unit : buffer) {
        if (unit >= u'A' && unit <= u'Z') {
            unit = char16_t(unit + (u'a' - u'A'));
        }
    }
    // fromRawData does not copy, so the result points into the thread's buffer and changes with
    // the next key that has capitals. It serves to find a key; a key that is to be kept must come
    // from foldedKey().
    const QString folded =
        QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()), key.size());
    return {folded, hashOf(folded)};
}

qsizetype plistDict::position(const QString& key) const {
    if (numbered_) {
        return elementPosition(key);
    }
    // The folded key is a temporary that lives until the end of this statement, long enough for
    // the view that positionKey() makes of it. A missing key gives -1.
    return positions_.value(positionKey(lookupKey(key)), -1);
}

qsizetype plistDict::position(const FoldedKey& folded) const {
    if (numbered_) {
        return elementPosition(folded.text);
    }
    return positions_.value(positionKey(folded), -1);
}

// Digits have no letter case, so a key text and its folded form give the same number.
qsizetype plistDict::elementNumber(QStringView key) {
    // Eighteen digits stay below the largest signed 64-bit number, so the sum cannot overflow. A
    // leading zero is refused because "07" and "7" are different keys, while "0" alone is
    // accepted.
    constexpr qsizetype kMaxDigits = 18;
    if (key.isEmpty() || key.size() > kMaxDigits || (key.size() > 1 && key.front() == u'0')) {
        return -1;
    }
    qsizetype number = 0;
    for (const QChar c : key) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        // For "42" the number goes from 0 to 4 and then to 4 * 10 + 2 = 42.
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

qsizetype plistDict::elementPosition(QStringView key) const {
    const qsizetype number = elementNumber(key);
    // With 3 elements, "2" gives 2 and "3" gives -1. The -1 for a text that is no number is below
    // every count and passes through unchanged.
    return number < count() ? number : -1;
}

bool plistDict::isNextElement(QStringView key) const {
    return elementNumber(key) == count();
}

QString plistDict::keyText(size_t at) const {
    return numbered_ ? elementKeyText(at) : entries_[at].key;
}

plistDict::FoldedKey plistDict::foldedKey(const Entry& item) const {
    if (numbered_) {
        // The element number is the entry's distance from the start of the vector, so the item
        // must be an element of this node's entries_ and not a copy.
        const QString key = elementKeyText(size_t(&item - entries_.data()));
        return {key, hashOf(key)};
    }
    return {item.folded, item.hash};
}

// Gives every element its key text and the node its position table, for a key that is not
// the next element number.
void plistDict::storeKeys() {
    // From here on lookups use the table, so every present entry must be in it before the next
    // one. The folded text is set before the insertion because the table key is a view of it.
    numbered_ = false;
    positions_.reserve(entries_.size());
    for (size_t at = 0; at < entries_.size(); ++at) {
        Entry& item = entries_[at];
        item.key = elementKeyText(at);
        item.folded = item.key;
        item.hash = hashOf(item.folded);
        positions_.insert(positionKey(item), qsizetype(at));
    }
}

// The pointer is good only until entries_ next grows or shrinks, which may move the entries.
plistDict::Entry* plistDict::entry(const QString& key) {
    const qsizetype at = position(key);
    return at < 0 ? nullptr : &entries_[static_cast<size_t>(at)];
}

const plistDict::Entry* plistDict::entry(const QString& key) const {
    const qsizetype at = position(key);
    return at < 0 ? nullptr : &entries_[static_cast<size_t>(at)];
}

void plistDict::treeChanged() {
    if (rootClass_) {
        rootClass_->treeChanged();
    }
}

// Appends without looking for the key, so the caller must know that it is absent. The next element
// number takes the short way, with no folding and no stored text; the returned reference lasts
// until the next insertion or removal.
plistDict::Entry& plistDict::insertEntry(const QString& key) {
    if (numbered_ && isNextElement(key)) {
        treeChanged();
        return entries_.emplace_back();
    }
    return insertEntry(key, foldedKey(key));
}

plistDict::Entry& plistDict::insertEntry(const QString& key, const FoldedKey& folded) {
    treeChanged();
    if (numbered_) {
        if (isNextElement(folded.text)) {
            return entries_.emplace_back();
        }
        // Another key ends the numbering: the elements present get their key texts first, then the
        // new entry joins the table like any other.
        storeKeys();
    }
    Entry& added = entries_.emplace_back();
    added.key = key;
    added.folded = folded.text;
    added.hash = folded.hash;
    // The table key is made from the entry's own folded text and not from the argument, which may
    // be gone after the call.
    positions_.insert(positionKey(added), static_cast<qsizetype>(entries_.size()) - 1);
    return added;
}

// In a numbered array the later elements take the next lower numbers.
void plistDict::eraseEntry(qsizetype at) {
    treeChanged();
    if (numbered_) {
        entries_.erase(entries_.begin() + at);
        return;
    }
    // The table key goes first, while the text it views still exists.
    positions_.remove(positionKey(entries_[static_cast<size_t>(at)]));
    entries_.erase(entries_.begin() + at);
    // Entries behind the gap have moved down one place: after erasing place 1 of a, b, c, the
    // entry c is recorded at 1 instead of 2. The cost therefore grows with the number of later
    // entries.
    for (auto i = static_cast<size_t>(at); i < entries_.size(); ++i) {
        positions_.insert(positionKey(entries_[i]), static_cast<qsizetype>(i));
    }
}

void plistDict::renameEntry(qsizetype at, const QString& newKey) {
    treeChanged();
    Entry& renamed = entries_[static_cast<size_t>(at)];
    // The old table key must be removed before `folded` is overwritten, as it views that text. The
    // entry keeps its place in the order, and a child node takes the new name so that
    // AbsolutePath() agrees with the key. The node must have stored keys, since the table is
    // written here.
    positions_.remove(positionKey(renamed));
    renamed.key = newKey;
    renamed.folded = fold(newKey);
    renamed.hash = hashOf(renamed.folded);
    positions_.insert(positionKey(renamed), at);
    if (renamed.node) {
        renamed.node->name_ = newKey;
    }
}

void plistDict::attach(const QString& nodeName, bool array, plistDict* parentNode,
                       plist* document) {
    name_ = nodeName;
    isArray_ = array;
    // Numbering can start only on an empty array; entries already present would have their key
    // texts and table places ignored.
    numbered_ = array && entries_.empty();
    parent_ = parentNode;
    rootClass_ = document;
}

plistDict* plistDict::makeChild(const QString& key, bool array) {
    Entry& added = insertEntry(key);
    added.type = array ? TypeNames::array() : TypeNames::dict();
    added.node = std::make_unique<plistDict>();
    added.node->attach(key, array, this, rootClass_);
    // The node lives on the heap, so this pointer stays good when entries_ later grows and moves
    // its entries.
    return added.node.get();
}

QString plistDict::nextElementKey() const {
    qint64 next = count();
    // The count is only a first guess once keys are stored: with keys "0" and "2" it gives 2,
    // which is taken, so the result is "3". In a numbered array the first guess is free.
    while (position(QString::number(next)) >= 0) {
        ++next;
    }
    return QString::number(next);
}

plistDict* plistDict::child(const QString& key) {
    const Entry* found = entry(key);
    if (found && found->node) {
        return found->node.get();
    }
    if (!found) {
        SetError(false, QString());
        return addChildNode(key);
    }
    // The key holds a scalar: the refusal is recorded and the caller gets a node outside
    // the tree.
    AddChild(key);
    // One detached node serves every refusal on this node, so what a caller writes there is still
    // present at the next one. It has no document, so its errors and changes are reported to
    // nobody.
    if (!detached_) {
        detached_ = std::make_unique<plistDict>();
    }
    return detached_.get();
}

plistDict* plistDict::index(qint64 n) const {
    // The number is looked up as a key text, not as a place: in a node with stored keys, 0 finds
    // the key "0" wherever it stands. A missing key and a scalar both give nullptr.
    const Entry* found = entry(QString::number(n));
    return found ? found->node.get() : nullptr;
}

qint64 plistDict::count() const {
    return static_cast<qint64>(entries_.size());
}

bool plistDict::Exists(const QString& key) const {
    return position(key) >= 0;
}

// One lookup when the key is there: values are read far more often than they are added.
QString plistDict::GetValue(const QString& key, const QString& defaultValue) {
    const Entry* found = entry(key);
    if (!found) {
        // Reading a missing key adds it with the default, so this call can change the tree;
        // ReadText() is the way to read without that.
        found = &addScalar(key, TypeNames::string(), defaultValue);
    }
    SetError(false, QString());
    if (found && !found->node) {
        if (TypeNames::isContainer(found->type)) {
            SetError(true, QStringLiteral("Illegal Type: ") + key + QStringLiteral(" is a ") +
                               found->type);
            return QString();
        }
        return found->value;
    }
    SetError(true, QStringLiteral("Key ") + key + QStringLiteral(" does not exist"));
    return QString();
}

QString plistDict::GetValueNoDefault(const QString& key) {
    // The check keeps GetValue() from storing a default: a missing key yields "--", stays missing
    // and leaves the document's error alone.
    if (!Exists(key)) {
        return QStringLiteral("--");
    }
    return GetValue(key);
}

QString plistDict::GetType(const QString& key) const {
    const Entry* found = entry(key);
    if (!found) {
        throw VXError(QStringLiteral("Key not found: ") + key);
    }
    return found->type;
}

const plistDict* plistDict::FindChild(const QString& key) const {
    const Entry* found = entry(key);
    return found ? found->node.get() : nullptr;
}

QString plistDict::ReadText(const QString& key, const QString& defaultValue) const {
    const Entry* found = entry(key);
    if (!found) {
        return defaultValue;
    }
    return found->node || TypeNames::isContainer(found->type) ? QString() : found->value;
}

bool plistDict::TypeOK(const QString& key) {
    // GetType() throws for a missing key, so callers make sure the key exists. Success does not
    // clear an error recorded before.
    const QString type = GetType(key);
    if (TypeNames::isContainer(type)) {
        SetError(true, QStringLiteral("Illegal Type: ") + key + QStringLiteral(" is a ") + type);
        return false;
    }
    return true;
}

// Returns 2 for a missing key, 1 for a matching type and 0 for another type; only the 0 leaves an
// error on the document.
qint64 plistDict::CheckType(const QString& key, const QString& typeName) {
    SetError(false, QString());
    const Entry* found = entry(key);
    if (!found) {
        return 2;
    }
    if (plistText::EqualsIgnoringCase(found->type, typeName)) {
        return 1;
    }
    SetError(true,
             QStringLiteral("Type Mismatch: ") + key + QStringLiteral(" is a ") + found->type);
    return 0;
}

void plistDict::SetError(bool flag, const QString& message) {
    if (rootClass_) {
        rootClass_->setError(flag, message);
    }
}

void plistDict::MoveFirst() {
    currentIndex_ = 0;
    eof_ = false;
}

void plistDict::MoveNext() {
    ++currentIndex_;
    // Stepping past the last key wraps to the first and sets the end flag: with 3 keys, index 2
    // becomes 3 and then 0. A loop must test eof() after each step, and only MoveFirst() clears
    // the flag.
    if (currentIndex_ > count() - 1) {
        currentIndex_ = 0;
        eof_ = true;
    }
}

void plistDict::MoveLast() {
    // An empty node gives -1 here, which CurrentKey() catches and turns back to 0.
    currentIndex_ = count() - 1;
}

QString plistDict::CurrentKey() {
    // The cursor is a plain index, and removals can leave it behind the last key. On an empty node
    // this is also where the end is first noticed, as MoveFirst() clears the flag without looking
    // at the count.
    if (currentIndex_ < 0 || currentIndex_ > count() - 1) {
        eof_ = true;
        currentIndex_ = 0;
        return QString();
    }
    return keyText(static_cast<size_t>(currentIndex_));
}

QString plistDict::BracketsToCode(const QString& text) {
    return plistText::EscapeText(text);
}

QString plistDict::CodeToBrackets(const QString& text) {
    return plistText::DecodeEntities(text);
}

bool plistDict::HasSearchMark(const QString& key) const {
    return searched_.contains(lookupKey(key));
}

bool plistDict::SearchMark(const QString& key) const {
    return searched_.value(lookupKey(key), false);
}

void plistDict::SetSearchMark(const QString& key, bool mark) {
    treeChanged();
    // The table keeps this key, so it needs text of its own; the one from lookupKey() could be
    // overwritten by the next lookup.
    searched_.insert(foldedKey(key), mark);
}

QString plistDict::AbsolutePath() {
    // Built from the node upwards: c inside b inside root grows from ":c" to ":b:c" to
    // ":root:b:c". The climb ends at the nearest ancestor named root in any letter case, or at the
    // top if there is none. path() returns the text of the last call.
    path_ = QStringLiteral(":") + name_;
    for (const plistDict* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (plistText::EqualsIgnoringCase(ancestor->name_, QStringLiteral("root"))) {
            path_.prepend(QStringLiteral(":root"));
            break;
        }
        path_.prepend(QStringLiteral(":") + ancestor->name_);
    }
    return path_;
}

// The reader hands over a node's entries once the node is read: no type checks, a key
// read twice keeps its first place and, unless told to keep the first, takes the later
// value, and no search marks.
void plistDict::adoptReadEntries(std::vector<Entry>& read, RepeatedKey repeated) {
    treeChanged();
    entries_.reserve(entries_.size() + read.size());
    const size_t elements = adoptReadElements(read);
    // Tested after the elements are taken, since that step may have ended the numbering. If the
    // array is still numbered, every entry was taken and the loop below has nothing to do.
    if (!numbered_) {
        positions_.reserve(entries_.size() + read.size() - elements);
    }
    for (auto item = read.begin() + qsizetype(elements); item != read.end(); ++item) {
        const qsizetype* known = positions_.find(positionKey(*item));
        if (known == nullptr) {
            entries_.push_back(std::move(*item));
            // The table key comes from the stored entry, because the read one has just been
            // emptied by the move.
            positions_.insert(positionKey(entries_.back()),
                              static_cast<qsizetype>(entries_.size()) - 1);
            continue;
        }
        if (repeated == RepeatedKey::KeepFirst) {
            continue;
        }
        // Only type, value and node are replaced. The earlier key and folded text stay, so the
        // spelling first read is kept and the table's view remains valid.
        Entry& earlier = entries_[static_cast<size_t>(*known)];
        earlier.type = std::move(item->type);
        earlier.value = std::move(item->value);
        earlier.node = std::move(item->node);
    }
    read.clear();
}

// Into a numbered array, the leading read entries keyed by the next element numbers; the
// node stores its keys when another key follows. Returns how many entries it took.
size_t plistDict::adoptReadElements(std::vector<Entry>& read) {
    if (!numbered_) {
        return 0;
    }
    size_t taken = 0;
    // count() grows with each entry taken, so the expected number moves along. Keys "0", "1", "x"
    // read into an empty array give 2 taken; with "0", "0" the second stops the run and is then
    // handled as a repeated key.
    for (; taken < read.size() && isNextElement(read[taken].folded); ++taken) {
        Entry& added = entries_.emplace_back(std::move(read[taken]));
        // Entries of a numbered array carry no key text; their place alone is the key.
        added.key.clear();
        added.folded.clear();
        added.hash = 0;
    }
    if (taken < read.size()) {
        storeKeys();
    }
    return taken;
}

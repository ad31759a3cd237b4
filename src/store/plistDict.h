#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <concepts>
#include <memory>
#include <vector>

#include "store/RGBColor.h"
#include "store/SmallMap.h"
#include "store/WindowGeometry.h"

class plist;

namespace store {
class LineWriter;
class NodeFiller;
class plistReader;
}  // namespace store

// One dictionary or array node of a property-list tree. Every scalar is kept as text
// with a type name; keys ignore letter case and keep the order in which they were first
// added. Failures are recorded on the owning document (SetError), not raised, except
// where noted.
class plistDict {
  public:
    plistDict();
    ~plistDict();
    plistDict(const plistDict&) = delete;
    plistDict& operator=(const plistDict&) = delete;

    // Navigation. child() never returns nullptr: a missing key gets an empty dictionary;
    // a key that holds a scalar records the refusal and yields a detached node.
    plistDict* child(const QString& key);
    plistDict* index(qint64 n) const;
    qint64 count() const;
    bool Exists(const QString& key) const;
    QString GetValue(const QString& key, const QString& defaultValue = QString());
    QString GetValueNoDefault(const QString& key);
    QString GetType(const QString& key) const;  // throws VXError for a missing key
    // Reads that change nothing, not even the document's error: the node under the key
    // (nullptr when the key is missing or holds a value), and the key's value as text (the
    // empty text for a dictionary or array, the default when the key is missing).
    const plistDict* FindChild(const QString& key) const;
    QString ReadText(const QString& key, const QString& defaultValue = QString()) const;
    // GetInteger and GetBoolean without storing the default or recording an error.
    qint64 ReadInteger(const QString& key, qint64 defaultValue = 0) const;
    bool ReadBoolean(const QString& key, bool defaultValue) const;
    void SetError(bool flag, const QString& message);

    // Key cursor over the key order.
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    QString CurrentKey();
    // The key at a place of the key order, without moving the cursor.
    QString keyAt(qint64 position) const { return keyText(size_t(position)); }
    qint64 currentIndex() const { return currentIndex_; }
    bool eof() const { return eof_; }

    static QString BracketsToCode(const QString& text);
    static QString CodeToBrackets(const QString& text);

    // Typed readers: a missing key stores the default and returns it.
    QString GetString(const QString& key, const QString& defaultValue = QString());
    QString GetData(const QString& key, const QString& defaultValue = QString());
    qint64 GetInteger(const QString& key, qint64 defaultValue = 0);
    double GetDouble(const QString& key, double defaultValue = 0.0);
    double GetReal(const QString& key, double defaultValue = 0.0);
    bool GetBoolean(const QString& key, bool defaultValue = true);
    QDateTime GetDate(const QString& key);  // default: the current date and time
    QDateTime GetDate(const QString& key, const QDateTime& defaultValue);

    // Typed setters. A key of another type is refused and recorded (SetData excepted).
    void SetString(const QString& key, const QString& value);
    template <std::integral T>
    void SetInteger(const QString& key, T value) {
        SetIntegerValue(key, static_cast<qint64>(value));
    }
    void SetInteger(const QString& key, double value);  // the nearest whole number
    void SetDouble(const QString& key, double value);
    void SetReal(const QString& key, double value);
    void SetBoolean(const QString& key, bool value);
    void SetDate(const QString& key, const QDateTime& value);  // throws VXError if invalid
    void SetData(const QString& key, const QString& value);

    // Colours and window entries.
    void SetColor(const QString& key, const store::RGBColor& color);
    store::RGBColor GetColor(const QString& key);
    store::RGBColor GetColor(const QString& key, const store::RGBColor& defaultValue);
    void SetWindow(const QString& key, const store::WindowGeometry& window);
    void GetWindow(const QString& key, store::WindowGeometry& window);
    void AppendColor(const store::RGBColor& color);
    void AppendWindow(const store::WindowGeometry& window);

    // Building trees.
    void AddChild(const QString& key);
    bool AddArray(const QString& key);
    void AppendDict();
    void AppendArray();
    void AppendString(const QString& value);
    void AppendData(const QString& value);
    void AppendInteger(qint64 value);
    void AppendDouble(double value);
    void AppendBoolean(bool value);
    void AppendDate(const QDateTime& value);  // throws VXError if invalid
    bool CheckArray();
    // What child(key)->GetString(textKey) leaves behind for each key in turn, in one step: a
    // missing key gets a dictionary holding textKey as empty text, and a dictionary or array
    // under the key that lacks textKey gets it. Keys that hold a value are passed over, and
    // the document's error is left as it was.
    void AddEmptyTextToChildren(const std::vector<QString>& keys, const QString& textKey);

    // Removing, moving, copying and renaming. Remove(key) throws VXError when the node
    // lacks the key; a key text that reads as a whole number removes that element.
    void Remove(qint64 element);
    void Remove(const QString& keyOrElement);
    // Every key at once; search marks stay, as with Remove.
    void RemoveAll();
    void Move(const QString& key, plistDict* destination, bool deleteSource,
              const QString& newName);
    void Move(const QString& key, plistDict* destination);
    void Copy(const QString& key, plistDict* destination);
    void Rename(const QString& key, const QString& newName);
    QString AbsolutePath();

    // Writing: the node's body at the given depth, and the listing on the clipboard.
    void Write(store::LineWriter& out, int depth) const;
    void Dump(int depth) const;

    // Search marks, set by the document search and reset by the setters.
    bool HasSearchMark(const QString& key) const;
    bool SearchMark(const QString& key) const;
    void SetSearchMark(const QString& key, bool mark);

    const QString& name() const { return name_; }
    bool isArray() const { return isArray_; }
    qint64 indexOf() const { return indexOf_; }
    plistDict* parent() const { return parent_; }
    plist* rootClass() const { return rootClass_; }
    const QString& path() const { return path_; }

  private:
    friend class plist;
    friend class store::plistReader;
    friend class store::NodeFiller;

    // In a numbered array an element's key is its position, and key, folded and hash stay
    // empty.
    struct Entry {
        QString key;
        QString folded;   // the key case-folded, shared with the position table
        size_t hash = 0;  // of `folded`
        QString type;
        QString value;
        std::unique_ptr<plistDict> node;  // for "dict" and "array" keys only
    };

    // The key's case-folded form, the same text as QString::toCaseFolded gives.
    static QString fold(const QString& key);
    static size_t hashOf(const QString& folded);
    // A case-folded key with its hash, worked out once per key text rather than once per
    // lookup of the position table.
    struct FoldedKey {
        QString text;
        size_t hash;
        friend bool operator==(const FoldedKey& a, const FoldedKey& b) {
            return a.hash == b.hash && a.text == b.text;
        }
        friend size_t qHash(const FoldedKey& key, size_t seed) { return key.hash ^ seed; }
    };
    static FoldedKey foldedKey(const QString& key);
    static FoldedKey lookupKey(const QString& key);  // valid until the next lookup
    FoldedKey foldedKey(const Entry& item) const;
    // A key of the position table: a view of the entry's own folded key, whose text stays
    // in place while the entry moves. The table owns no text, so it empties without
    // visiting every key's text in the order of its buckets.
    struct PositionKey {
        QStringView text;
        size_t hash;
        friend bool operator==(const PositionKey& a, const PositionKey& b) {
            return a.hash == b.hash && a.text == b.text;
        }
        friend size_t qHash(const PositionKey& key, size_t seed) { return key.hash ^ seed; }
    };
    static PositionKey positionKey(const FoldedKey& key) { return {key.text, key.hash}; }
    static PositionKey positionKey(const Entry& item) { return {item.folded, item.hash}; }
    qsizetype position(const QString& key) const;
    qsizetype position(const FoldedKey& folded) const;
    // The element number a key text stands for ("0", "1", ... without leading zeros), or -1.
    static qsizetype elementNumber(QStringView key);
    qsizetype elementPosition(QStringView key) const;
    bool isNextElement(QStringView key) const;
    QString keyText(size_t position) const;
    void storeKeys();
    Entry* entry(const QString& key);
    const Entry* entry(const QString& key) const;
    Entry& insertEntry(const QString& key);
    Entry& insertEntry(const QString& key, const FoldedKey& folded);
    void addEmptyText(const QString& key, const FoldedKey& folded);
    void eraseEntry(qsizetype position);
    void treeChanged();
    void renameEntry(qsizetype position, const QString& newKey);
    plistDict* makeChild(const QString& key, bool array);
    void attach(const QString& nodeName, bool array, plistDict* parentNode, plist* document);
    QString nextElementKey() const;

    bool TypeOK(const QString& key);
    qint64 CheckType(const QString& key, const QString& typeName);
    void storeScalar(const QString& key, const QString& type, const QString& text);
    Entry& addScalar(const QString& key, const QString& type, const QString& text);
    void setScalar(Entry& target, const QString& type, const QString& text);
    plistDict* addChildNode(const QString& key);
    enum class RepeatedKey { TakeLater, KeepFirst };
    void adoptReadEntries(std::vector<Entry>& read, RepeatedKey repeated = RepeatedKey::TakeLater);
    size_t adoptReadElements(std::vector<Entry>& read);
    bool setChecked(const QString& key, const QString& type, const QString& text);
    void appendScalar(const QString& type, const QString& text);
    void SetIntegerValue(const QString& key, qint64 value);
    void removeElement(qint64 element);
    void renameNodeElementsFrom(qsizetype first);
    void removeKey(const QString& key);
    // What a copy reads of its source, taken before the destination changes.
    struct CopySource {
        QString type;
        QString value;
        plistDict* node;
    };
    bool copyEntry(const CopySource& source, plistDict* destination, const QString& targetName);
    bool copyScalar(const CopySource& source, plistDict* destination, const QString& targetName);
    plistDict* copyTarget(const CopySource& source, plistDict* destination,
                          const QString& targetName);
    void copyKeysInto(plistDict* target);
    bool contains(const plistDict* node) const;
    void writeBody(store::LineWriter& out, int depth, bool listing) const;
    bool writeEntry(store::LineWriter& out, const Entry& item, const QString& indent,
                    bool listing) const;

    std::vector<Entry> entries_;
    // An array whose keys are "0" to count - 1 in order keeps no key texts and no position
    // table: it empties, and fills, without a step per key. Any other key stores them all.
    bool numbered_ = false;
    store::SmallMap<PositionKey, qsizetype> positions_;  // position in entries_
    store::SmallMap<FoldedKey, bool> searched_;          // search mark
    QString name_;
    qint64 indexOf_ = -1;
    bool isArray_ = false;
    plistDict* parent_ = nullptr;
    plist* rootClass_ = nullptr;
    qint64 currentIndex_ = 0;
    bool eof_ = false;
    QString path_;
    std::unique_ptr<plistDict> detached_;
};

#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "store/plistDict.h"

namespace store {
class LineReader;
class LineWriter;
class plistReader;
}  // namespace store

// One property-list document bound to a file: the root node, the header lines that
// stand before the root's body, and the outcome of the latest operation. A missing
// file gives an empty document; a binary property list is read through an XML working
// copy in the application's Caches folder and saved back in binary form; the copy is removed
// with the document. A file that exists but cannot be read throws VXError out of the
// constructor.
class plist {
  public:
    explicit plist(const QString& file);
    plist(const QString& file, const QString& fallback);
    // A document read from bytes already in memory, as if they were the content of
    // `file`: its name decides deciphering, and Save() writes to it.
    static std::unique_ptr<plist> fromBytes(const QString& file, QByteArrayView content);
    // A new, empty document bound to the file, which is neither read nor touched until
    // the document is saved.
    static std::unique_ptr<plist> New(const QString& file);
    ~plist();
    plist(const plist&) = delete;
    plist& operator=(const plist&) = delete;

    // Writes the whole document to savePath() through a temporary file renamed over the
    // old one. Returns false, with the failure recorded, when the file was not written.
    bool Save(bool cleanup = false, bool recreate = false);
    // The text that Save() writes to an XML file.
    QByteArray toBytes() const;
    void Cleanup();
    void Dump();

    // Searching the values of the whole tree.
    bool Find(const QString& text);
    bool FindNext(const QString& text);
    void ClearSearch(plistDict* node);

    plistDict* root() const { return root_.get(); }
    // Changes whenever a key or a value changes; no two documents ever share a value.
    quint64 revision() const { return revision_; }
    bool error() const { return error_; }
    const QString& errorMessage() const { return errorMessage_; }
    void setError(bool flag, const QString& message);
    const QString& savePath() const { return savePath_; }
    const QStringList& headers() const { return headers_; }
    bool isBinary() const { return isBinary_; }
    const QString& org() const { return org_; }
    bool debug() const { return debug_; }
    void setDebug(bool debug) { debug_ = debug; }

    plistDict* foundDict() const { return foundDict_; }
    const QString& foundKey() const { return foundKey_; }
    const QString& foundValue() const { return foundValue_; }
    const QString& foundType() const { return foundType_; }
    const QString& lastSearch() const { return lastSearch_; }

    static QStringList standardHeaders();

  private:
    plist();
    void Load(const QString& file, const QString& fallback);
    void startEmpty();
    bool readXml(store::LineReader& lines, bool decipher);
    void readStored(QByteArrayView stored, const QString& source);
    void loadBinary(const QByteArray& binary, const QString& source);
    void readDocument(store::plistReader& reader, const QByteArray& firstLine);
    void writeDocument(store::LineWriter& writer) const;
    bool saveBinary();
    bool ReadStructure(plistDict* node, const QString& text, const QString& mode);
    bool searchNode(plistDict* node, const QString& text, const QString& mode, size_t depth,
                    bool resuming);
    // A change to the tree: the next FindNext walks from the root again.
    void treeChanged();
    static quint64 nextRevision();
    friend class plistDict;

    std::unique_ptr<plistDict> root_;
    bool error_ = false;
    QString errorMessage_;
    QString savePath_;
    QStringList headers_;
    bool isBinary_ = false;
    QString org_;
    bool debug_ = false;
    plistDict* foundDict_ = nullptr;
    QString foundKey_;
    QString foundValue_;
    QString foundType_;
    QString lastSearch_;
    std::vector<size_t> hitPath_;   // the last hit's entry position on each level
    std::vector<size_t> walkPath_;  // the walk's place, level by level
    bool resumable_ = false;
    quint64 revision_ = nextRevision();
};

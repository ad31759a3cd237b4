#pragma once

#include <QString>
#include <vector>

#include "mainwindow/SearchMatching.h"

class plist;
namespace kit {
class ListBox;
}
namespace store {
class SearchTexts;
}

namespace SearchMatching {

// What the catalog search reads for each row of the snapshot, kept from one keystroke to
// the next: the model's UUID and index texts, made again for a new snapshot or search
// index, and the user's notes, read again whenever the annotations have changed since.
class SearchRows {
  public:
    struct Row {
        QString modelUUID;
        IndexTexts::Texts index;
    };

    // The snapshot was taken again.
    void clear();
    const std::vector<Row>& rows(const kit::ListBox& snapshot, IndexTexts& texts,
                                 plist* searchIndex);
    // Notes of the rows last made, one per row.
    const std::vector<QString>& notes(plist* annotations);

  private:
    void readNotes(plistDict* modelData);
    bool notesUnchanged(const plist* annotations, const plistDict* modelData) const;

    std::vector<Row> rows_;
    bool rowsMade_ = false;
    plist* searchIndex_ = nullptr;
    const store::SearchTexts* searchTexts_ = nullptr;

    std::vector<QString> notes_;
    bool notesRead_ = false;
    const plist* annotations_ = nullptr;
    quint64 annotationsRevision_ = 0;
};

}  // namespace SearchMatching

#pragma once

#include <QString>
#include <vector>

#include "mainwindow/SearchMatching.h"

class plist;
class SearchSnapshot;
namespace store {
class SearchTexts;
}

namespace SearchMatching {

// What the catalog search reads for each row of the snapshot, kept from one keystroke to
// the next: the model's UUID and index texts, made again for a new snapshot or search
// index, and the user's notes, read again whenever the annotations have changed since.
// Most of it can be read ahead, while the window is idle, by reads that change nothing;
// what would leave a trace in a document is left for the search itself.
class SearchRows {
  public:
    struct Row {
        QString modelUUID;
        IndexTexts::Texts index;
    };

    // The snapshot was taken again.
    void clear();
    void prepare(const SearchSnapshot& snapshot, plist* searchIndex, plist* annotations);
    const std::vector<Row>& rows(const SearchSnapshot& snapshot, IndexTexts& texts,
                                 plist* searchIndex);
    // Notes of the rows last made, one per row, as the search reads them.
    const std::vector<QString>& notes(plist* annotations);
    // What the search's reads of the notes leave in the annotations, once the filter is done.
    void leaveTraces(plist* annotations);

  private:
    void makeRowsUnlessCurrent(const SearchSnapshot& snapshot, plist* searchIndex);
    void readNotes(const plist* annotations);
    bool notesUnchanged(const plist* annotations) const;

    std::vector<Row> rows_;
    bool rowsMade_ = false;
    plist* searchIndex_ = nullptr;
    const store::SearchTexts* searchTexts_ = nullptr;
    // Rows whose index texts the texts made at load do not hold.
    std::vector<std::size_t> unindexed_;

    std::vector<QString> notes_;
    bool notesRead_ = false;
    const plist* annotations_ = nullptr;
    quint64 annotationsRevision_ = 0;
    // Rows whose notes entry the search's own read would still have to add.
    std::vector<std::size_t> untraced_;
    // Rows whose notes only the search's own read gives.
    std::vector<std::size_t> readBySearch_;
};

}  // namespace SearchMatching

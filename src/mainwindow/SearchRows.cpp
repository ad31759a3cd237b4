#include "mainwindow/SearchRows.h"

#include "mainwindow/SearchSnapshot.h"
#include "store/AppServices.h"
#include "store/SearchTexts.h"
#include "store/plist.h"

namespace SearchMatching {

namespace {

constexpr int kUUIDColumn = 4;

const QString& modelDataKey() {
    static const QString key = QStringLiteral("ModelData");
    return key;
}

const QString& commentsKey() {
    static const QString key = QStringLiteral("Comments");
    return key;
}

// What the search's read of a row's notes does: nothing but read them, add entries and read
// an empty text, or something only that read itself tells (a key that holds a value).
enum class NotesRead { Known, AddsEntries, OnlyBySearch };

NotesRead notesWithoutTrace(const plistDict* modelData, const QString& modelUUID, QString& notes) {
    if (modelData == nullptr || !modelData->Exists(modelUUID)) {
        return NotesRead::AddsEntries;
    }
    const plistDict* entry = modelData->FindChild(modelUUID);
    if (entry == nullptr) {
        return NotesRead::OnlyBySearch;
    }
    if (!entry->Exists(commentsKey())) {
        return NotesRead::AddsEntries;
    }
    if (entry->FindChild(commentsKey()) != nullptr) {
        return NotesRead::OnlyBySearch;
    }
    notes = entry->ReadText(commentsKey());
    return NotesRead::Known;
}

}  // namespace

void SearchRows::clear() {
    rows_.clear();
    rowsMade_ = false;
    unindexed_.clear();
    notes_.clear();
    notesRead_ = false;
    untraced_.clear();
    readBySearch_.clear();
}

void SearchRows::prepare(const SearchSnapshot& snapshot, plist* searchIndex, plist* annotations) {
    makeRowsUnlessCurrent(snapshot, searchIndex);
    if (!notesUnchanged(annotations)) {
        readNotes(annotations);
    }
}

const std::vector<SearchRows::Row>& SearchRows::rows(const SearchSnapshot& snapshot,
                                                     IndexTexts& texts, plist* searchIndex) {
    makeRowsUnlessCurrent(snapshot, searchIndex);
    for (const std::size_t row : unindexed_) {
        rows_[row].index = texts.of(searchIndex, rows_[row].modelUUID);
    }
    unindexed_.clear();
    return rows_;
}

// Rows are made again for a new snapshot, search index or set of made texts. Index texts
// come from the texts made at load; a row they lack is read at the search, whose read of
// the index may add an entry for it.
void SearchRows::makeRowsUnlessCurrent(const SearchSnapshot& snapshot, plist* searchIndex) {
    const store::SearchTexts* made = appServices().searchTexts;
    if (rowsMade_ && searchIndex == searchIndex_ && made == searchTexts_) {
        return;
    }
    clear();
    const bool madeFromIndex = made != nullptr && made->index() == searchIndex;
    rows_.reserve(std::size_t(snapshot.rowCount()));
    for (int j = 0; j < snapshot.rowCount(); ++j) {
        const QString uuid = snapshot.cell(j, kUUIDColumn);
        const IndexTexts::Texts* texts = madeFromIndex ? made->find(uuid) : nullptr;
        if (texts == nullptr) {
            unindexed_.push_back(rows_.size());
        }
        rows_.push_back({uuid, texts != nullptr ? *texts : IndexTexts::Texts{}});
    }
    rowsMade_ = true;
    searchIndex_ = searchIndex;
    searchTexts_ = made;
}

// Notes as the search reads them. Rows whose read would add entries read as empty; the
// entries are added after the filter, by leaveTraces.
const std::vector<QString>& SearchRows::notes(plist* annotations) {
    if (!notesUnchanged(annotations)) {
        readNotes(annotations);
    }
    if (!readBySearch_.empty()) {
        plistDict* modelData = annotations->root()->child(modelDataKey());
        for (const std::size_t row : readBySearch_) {
            notes_[row] = ModelNotes(modelData, rows_[row].modelUUID);
        }
        readBySearch_.clear();
    }
    return notes_;
}

// The entries the search's reads leave in the annotations, added in one step. The last row
// is read afresh all the same, so the document's error state ends as a full read leaves it.
void SearchRows::leaveTraces(plist* annotations) {
    if (rows_.empty() || annotations == nullptr) {
        return;
    }
    plistDict* modelData = annotations->root()->child(modelDataKey());
    std::vector<QString> uuids;
    uuids.reserve(untraced_.size());
    for (const std::size_t row : untraced_) {
        uuids.push_back(rows_[row].modelUUID);
    }
    modelData->AddEmptyTextToChildren(uuids, commentsKey());
    untraced_.clear();
    notes_.back() = ModelNotes(modelData, rows_.back().modelUUID);
    annotationsRevision_ = annotations->revision();
}

// Notes as the search reads them, by reads that change nothing; the rows whose read would
// add something, or tell something only it can, are marked for the search.
void SearchRows::readNotes(const plist* annotations) {
    const plistDict* modelData =
        annotations == nullptr ? nullptr : annotations->root()->FindChild(modelDataKey());
    notes_.assign(rows_.size(), QString());
    untraced_.clear();
    readBySearch_.clear();
    for (std::size_t j = 0; annotations != nullptr && j < rows_.size(); ++j) {
        switch (notesWithoutTrace(modelData, rows_[j].modelUUID, notes_[j])) {
            case NotesRead::Known:
                break;
            case NotesRead::AddsEntries:
                untraced_.push_back(j);
                break;
            case NotesRead::OnlyBySearch:
                readBySearch_.push_back(j);
                break;
        }
    }
    notesRead_ = true;
    annotations_ = annotations;
    annotationsRevision_ = annotations == nullptr ? 0 : annotations->revision();
}

bool SearchRows::notesUnchanged(const plist* annotations) const {
    return notesRead_ && annotations == annotations_ &&
           (annotations == nullptr || annotations->revision() == annotationsRevision_);
}

}  // namespace SearchMatching

#include "mainwindow/SearchRows.h"

#include "kit/ListBox.h"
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

// The notes the search's read would give without adding anything, or nothing when that
// read would add the entry or its notes.
std::optional<QString> notesWithoutTrace(const plistDict* modelData, const QString& modelUUID) {
    const plistDict* entry = modelData == nullptr ? nullptr : modelData->FindChild(modelUUID);
    if (entry == nullptr || !entry->Exists(commentsKey()) ||
        entry->FindChild(commentsKey()) != nullptr) {
        return std::nullopt;
    }
    return entry->ReadText(commentsKey());
}

}  // namespace

void SearchRows::clear() {
    rows_.clear();
    rowsMade_ = false;
    unindexed_.clear();
    notes_.clear();
    notesRead_ = false;
    untraced_.clear();
}

void SearchRows::prepare(const kit::ListBox& snapshot, plist* searchIndex, plist* annotations) {
    makeRowsUnlessCurrent(snapshot, searchIndex);
    if (!notesUnchanged(annotations)) {
        readNotes(annotations);
    }
}

const std::vector<SearchRows::Row>& SearchRows::rows(const kit::ListBox& snapshot,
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
void SearchRows::makeRowsUnlessCurrent(const kit::ListBox& snapshot, plist* searchIndex) {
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

// Reading leaves missing entries behind, which changes the annotations once; unchanged
// annotations give the notes read last time. The last row is read afresh all the same, so
// the document's error state ends as a full read leaves it.
const std::vector<QString>& SearchRows::notes(plist* annotations) {
    if (rows_.empty()) {
        return notes_;
    }
    // Adding the missing ModelData leaves the notes read before as they were: none.
    const bool unchanged = notesUnchanged(annotations);
    plistDict* modelData =
        annotations == nullptr ? nullptr : annotations->root()->child(modelDataKey());
    if (!unchanged) {
        readNotes(annotations);
    }
    leaveTraces(modelData);
    notes_.back() = ModelNotes(modelData, rows_.back().modelUUID);
    annotationsRevision_ = annotations == nullptr ? 0 : annotations->revision();
    return notes_;
}

// Notes as the search reads them, by reads that change nothing; the rows whose read would
// add something are marked for the search.
void SearchRows::readNotes(const plist* annotations) {
    const plistDict* modelData =
        annotations == nullptr ? nullptr : annotations->root()->FindChild(modelDataKey());
    notes_.assign(rows_.size(), QString());
    untraced_.clear();
    for (std::size_t j = 0; j < rows_.size(); ++j) {
        if (std::optional<QString> notes = notesWithoutTrace(modelData, rows_[j].modelUUID)) {
            notes_[j] = *std::move(notes);
        } else if (annotations != nullptr) {
            untraced_.push_back(j);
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

void SearchRows::leaveTraces(plistDict* modelData) {
    for (const std::size_t row : untraced_) {
        notes_[row] = ModelNotes(modelData, rows_[row].modelUUID);
    }
    untraced_.clear();
}

}  // namespace SearchMatching

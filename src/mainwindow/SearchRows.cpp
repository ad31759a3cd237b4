#include "mainwindow/SearchRows.h"

#include "kit/ListBox.h"
#include "store/AppServices.h"
#include "store/plist.h"

namespace SearchMatching {

namespace {

constexpr int kUUIDColumn = 4;

plistDict* modelDataOf(plist* annotations) {
    return annotations == nullptr ? nullptr
                                  : annotations->root()->child(QStringLiteral("ModelData"));
}

}  // namespace

void SearchRows::clear() {
    rows_.clear();
    rowsMade_ = false;
    notes_.clear();
    notesRead_ = false;
}

const std::vector<SearchRows::Row>& SearchRows::rows(const kit::ListBox& snapshot,
                                                     IndexTexts& texts, plist* searchIndex) {
    const store::SearchTexts* made = appServices().searchTexts;
    if (rowsMade_ && searchIndex == searchIndex_ && made == searchTexts_) {
        return rows_;
    }
    clear();
    rows_.reserve(std::size_t(snapshot.rowCount()));
    for (int j = 0; j < snapshot.rowCount(); ++j) {
        const QString uuid = snapshot.cell(j, kUUIDColumn);
        rows_.push_back({uuid, texts.of(searchIndex, uuid)});
    }
    rowsMade_ = true;
    searchIndex_ = searchIndex;
    searchTexts_ = made;
    return rows_;
}

// Reading leaves missing entries behind, which changes the annotations once; unchanged
// annotations give the notes read last time. The last row is read afresh all the same, so
// the document's error state ends as a full read leaves it.
const std::vector<QString>& SearchRows::notes(plist* annotations) {
    if (rows_.empty()) {
        return notes_;
    }
    plistDict* modelData = modelDataOf(annotations);
    if (!notesUnchanged(annotations, modelData)) {
        readNotes(modelData);
        notesRead_ = true;
        annotations_ = annotations;
        annotationsRevision_ = annotations == nullptr ? 0 : annotations->revision();
    } else {
        notes_.back() = ModelNotes(modelData, rows_.back().modelUUID);
    }
    return notes_;
}

void SearchRows::readNotes(plistDict* modelData) {
    notes_.clear();
    notes_.reserve(rows_.size());
    for (const Row& row : rows_) {
        notes_.push_back(ModelNotes(modelData, row.modelUUID));
    }
}

// A ModelData that is not part of the document (it holds a value) keeps no revision.
bool SearchRows::notesUnchanged(const plist* annotations, const plistDict* modelData) const {
    if (!notesRead_ || annotations != annotations_) {
        return false;
    }
    if (annotations == nullptr) {
        return true;
    }
    return modelData->rootClass() == annotations && annotations->revision() == annotationsRevision_;
}

}  // namespace SearchMatching

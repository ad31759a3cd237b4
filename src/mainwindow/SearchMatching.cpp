#include "mainwindow/SearchMatching.h"

#include "store/AppServices.h"
#include "store/ModelCodes.h"
#include "store/plist.h"
#include "store/plistText.h"

namespace SearchMatching {

std::optional<QString> SerialEnding(const QString& text) {
    if (text.size() == 11) {
        return text.right(3);
    }
    if (text.size() == 12) {
        return text.right(4);
    }
    return std::nullopt;
}

const IndexTexts::Texts& IndexTexts::of(plist* searchIndex, const QString& modelUUID) {
    if (searchIndex != document_) {
        texts_.clear();
        document_ = searchIndex;
    }
    const store::SearchTexts* made = appServices().searchTexts;
    if (made != nullptr && made->index() == searchIndex) {
        if (const Texts* texts = made->find(modelUUID)) {
            return *texts;
        }
    }
    auto found = texts_.constFind(modelUUID);
    if (found != texts_.constEnd()) {
        return *found;
    }
    Texts texts;
    if (searchIndex != nullptr) {
        plistDict* entry = searchIndex->root()->child(QStringLiteral("Index"))->child(modelUUID);
        texts.search = entry->GetString(QStringLiteral("Search")).toCaseFolded();
        texts.modelCode = entry->GetString(QStringLiteral("ModelCode")).toCaseFolded();
    }
    return *texts_.insert(modelUUID, texts);
}

Query::Query(const QString& typed)
    : text(typed), folded(typed.toCaseFolded()), serialEnding(SerialEnding(folded)) {}

QString ModelNotes(plistDict* modelData, const QString& modelUUID) {
    return modelData == nullptr
               ? QString()
               : modelData->child(modelUUID)->GetString(QStringLiteral("Comments"));
}

bool CatalogModelMatches(const IndexTexts::Texts& index, const QString& notes, const Query& query) {
    return index.search.contains(query.folded) ||
           plistText::ContainsIgnoringCase(notes, query.text) ||
           (query.serialEnding && store::ListsModelCode(index.modelCode, *query.serialEnding));
}

bool CatalogModelMatches(const IndexTexts::Texts& index, plistDict* modelData,
                         const QString& modelUUID, const QString& text) {
    return CatalogModelMatches(index, ModelNotes(modelData, modelUUID), Query(text));
}

bool MyModelMatches(const QString& description, const QString& serialNumber,
                    const QString& modelName, const QString& text) {
    return plistText::ContainsIgnoringCase(description, text) ||
           plistText::ContainsIgnoringCase(serialNumber, text) ||
           plistText::ContainsIgnoringCase(modelName, text);
}

}  // namespace SearchMatching

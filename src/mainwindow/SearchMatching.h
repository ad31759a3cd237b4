#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "store/SearchTexts.h"

class plist;
class plistDict;

// The match rules of the model list's search. Texts are matched as one substring,
// letter case ignored, exactly as typed.
namespace SearchMatching {

// The ending of a serial number that names its model: the last 3 characters of an
// 11-character text, the last 4 of a 12-character one; none for any other length.
std::optional<QString> SerialEnding(const QString& text);

// What the search index holds for a model: its searchable text and its model codes,
// case-folded. The texts made with the index on the loader thread are used as they are;
// any other model's texts are read once, through the getters (which leave a missing entry
// behind in memory), and kept.
class IndexTexts {
  public:
    using Texts = store::SearchTexts::Texts;

    const Texts& of(plist* searchIndex, const QString& modelUUID);

  private:
    plist* document_ = nullptr;
    QHash<QString, Texts> texts_;
};

// A typed text with what the catalog rules need of it, worked out once for many rows.
struct Query {
    explicit Query(const QString& typed);

    QString text;
    QString folded;
    std::optional<QString> serialEnding;  // of the folded text
};

// The user's notes on a model, read through the getters of the annotations' ModelData
// (a missing entry is left behind empty); no ModelData reads as no notes.
QString ModelNotes(plistDict* modelData, const QString& modelUUID);

// A catalog model matches by its searchable text or its model codes in the search index,
// or by the user's notes on it.
bool CatalogModelMatches(const IndexTexts::Texts& index, const QString& notes, const Query& query);
// The same, with the notes read afresh on every call.
bool CatalogModelMatches(const IndexTexts::Texts& index, plistDict* modelData,
                         const QString& modelUUID, const QString& text);

// A My Models entry matches by its description, its serial number or its model's name.
bool MyModelMatches(const QString& description, const QString& serialNumber,
                    const QString& modelName, const QString& text);

}  // namespace SearchMatching

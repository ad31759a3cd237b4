#pragma once

#include <QString>
#include <optional>

class plist;

// The match rules of the model list's search. Texts are matched as one substring,
// letter case ignored, exactly as typed.
namespace SearchMatching {

// The ending of a serial number that names its model: the last 3 characters of an
// 11-character text, the last 4 of a 12-character one; none for any other length.
std::optional<QString> SerialEnding(const QString& text);

// A catalog model matches by its searchable text or its model codes in the search index,
// or by the user's notes on it. Reads through the documents' getters, so missing entries
// are left behind empty; a missing document reads as empty.
bool CatalogModelMatches(plist* searchIndex, plist* annotations, const QString& modelUUID,
                         const QString& text);

// A My Models entry matches by its description, its serial number or its model's name.
bool MyModelMatches(const QString& description, const QString& serialNumber,
                    const QString& modelName, const QString& text);

}  // namespace SearchMatching

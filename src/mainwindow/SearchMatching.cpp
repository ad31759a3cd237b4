#include "mainwindow/SearchMatching.h"

#include "store/plist.h"
#include "store/plistText.h"

namespace SearchMatching {
namespace {

QString entryText(plist* document, const QString& table, const QString& uuid, const QString& key) {
    if (document == nullptr) {
        return {};
    }
    return document->root()->child(table)->child(uuid)->GetString(key);
}

}  // namespace

std::optional<QString> SerialEnding(const QString& text) {
    if (text.size() == 11) {
        return text.right(3);
    }
    if (text.size() == 12) {
        return text.right(4);
    }
    return std::nullopt;
}

bool CatalogModelMatches(plist* searchIndex, plist* annotations, const QString& modelUUID,
                         const QString& text) {
    const QString index = QStringLiteral("Index");
    const bool inSearchText = plistText::ContainsIgnoringCase(
        entryText(searchIndex, index, modelUUID, QStringLiteral("Search")), text);
    const bool inNotes = plistText::ContainsIgnoringCase(
        entryText(annotations, QStringLiteral("ModelData"), modelUUID, QStringLiteral("Comments")),
        text);
    bool inModelCodes = false;
    if (const std::optional<QString> ending = SerialEnding(text)) {
        inModelCodes = plistText::ContainsIgnoringCase(
            entryText(searchIndex, index, modelUUID, QStringLiteral("ModelCode")), *ending);
    }
    return inSearchText || inNotes || inModelCodes;
}

bool MyModelMatches(const QString& description, const QString& serialNumber,
                    const QString& modelName, const QString& text) {
    return plistText::ContainsIgnoringCase(description, text) ||
           plistText::ContainsIgnoringCase(serialNumber, text) ||
           plistText::ContainsIgnoringCase(modelName, text);
}

}  // namespace SearchMatching

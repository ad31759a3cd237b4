#include "insights/CollectionSources.h"

#include "store/TypeNames.h"
#include "store/plistDict.h"

namespace insights {

plistDict* existingNode(plistDict* node, const QString& key) {
    if (node == nullptr || !node->Exists(key) || !TypeNames::isContainer(node->GetType(key))) {
        return nullptr;
    }
    return node->child(key);
}

QString existingText(plistDict* node, const QString& key) {
    if (node == nullptr || !node->Exists(key) || TypeNames::isContainer(node->GetType(key))) {
        return {};
    }
    return node->GetValue(key);
}

qsizetype indexIgnoringCase(const QStringList& list, const QString& text) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].compare(text, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

std::vector<plistDict*> CollectionSources::entries() const {
    std::vector<plistDict*> found;
    plistDict* list = existingNode(myModels, QStringLiteral("MyModels"));
    if (list == nullptr) {
        return found;
    }
    for (qint64 i = 0; i < list->count(); ++i) {
        if (plistDict* entry = list->index(i)) {
            found.push_back(entry);
        }
    }
    return found;
}

QString CollectionSources::searchField(const QString& modelUUID, const QString& field) const {
    if (modelUUID.isEmpty()) {
        return {};
    }
    return existingText(existingNode(existingNode(search, QStringLiteral("Index")), modelUUID),
                        field);
}

plistDict* CollectionSources::catalogTable(const QString& table) const {
    return existingNode(existingNode(catalog, QStringLiteral("VellotrixData")), table);
}

}  // namespace insights

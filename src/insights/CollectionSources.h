#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class plistDict;

namespace insights {

// The documents the cards read, by their roots; any of them may be missing. Every read
// leaves the documents as they are: nothing missing is added to them.
struct CollectionSources {
    plistDict* myModels = nullptr;  // the My Models document
    plistDict* search = nullptr;    // the search cache
    plistDict* catalog = nullptr;   // the catalog

    // The My Models entries in the user's order, archived ones included.
    std::vector<plistDict*> entries() const;
    // A text field of the search cache's record of a model; empty when there is none.
    QString searchField(const QString& modelUUID, const QString& field) const;
    // A shared table of the catalog under VellotrixData; nullptr when there is none.
    plistDict* catalogTable(const QString& table) const;
};

// The dictionary or array under the key; nullptr when the key is missing or holds a value.
plistDict* existingNode(plistDict* node, const QString& key);
// The value under the key as text; empty when the key is missing or holds a container.
QString existingText(plistDict* node, const QString& key);

// Where the text stands in the list, letter case ignored; -1 when it does not.
qsizetype indexIgnoringCase(const QStringList& list, const QString& text);

}  // namespace insights

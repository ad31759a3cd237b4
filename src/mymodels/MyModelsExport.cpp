#include "mymodels/MyModelsExport.h"

#include <QHash>
#include <QList>

#include "platform/Folders.h"
#include "store/TypeNames.h"
#include "store/plist.h"

namespace MyModelsExport {
namespace {

QString identifierKey(const QString& identifier) {
    return identifier.toCaseFolded();
}

// The positions of the collection's entries by their UUID, each list in collection order.
// An entry without a UUID is found under the empty identifier.
QHash<QString, QList<qint64>> entriesByIdentifier(const plistDict* collection) {
    QHash<QString, QList<qint64>> positions;
    for (qint64 i = 0; i < collection->count(); ++i) {
        if (const plistDict* entry = collection->index(i)) {
            positions[identifierKey(entry->ReadText(MyModelEntry::UUID))].append(i);
        }
    }
    return positions;
}

// True only for a boolean stored as "true"; a missing key or another type reads as false.
bool readFlag(const plistDict* entry, const QString& key) {
    return entry->Exists(key) &&
           entry->GetType(key).compare(TypeNames::boolean(), Qt::CaseInsensitive) == 0 &&
           entry->ReadText(key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void copyEntry(const plistDict* source, plistDict* exported) {
    for (const Key& key : CollectionKeys) {
        if (key.type == KeyType::String) {
            exported->SetString(key.name, source->ReadText(key.name));
        } else {
            exported->SetBoolean(key.name, readFlag(source, key.name));
        }
    }
}

}  // namespace

QString exportType() {
    return platform::Folders::applicationId() + QStringLiteral(".mymodels");
}

std::unique_ptr<plist> BuildCollectionExport(const plistDict* collection,
                                             const QStringList& identifiers, const QString& file) {
    auto document = plist::New(file);
    plistDict* root = document->root();
    root->AddArray(MyModels);
    plistDict* exported = root->child(MyModels);
    const auto positions =
        collection != nullptr ? entriesByIdentifier(collection) : QHash<QString, QList<qint64>>();
    for (const QString& identifier : identifiers) {
        for (const qint64 position : positions.value(identifierKey(identifier))) {
            exported->AppendDict();
            copyEntry(collection->index(position), exported->index(exported->count() - 1));
        }
    }
    root->SetString(ExportType, exportType());
    return document;
}

}  // namespace MyModelsExport

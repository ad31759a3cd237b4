#include "CatalogDocuments.h"

#include "support/TestEnvironment.h"

namespace test {

std::unique_ptr<plist> emptyDocument(const QString& fileName) {
    return std::make_unique<plist>(TestEnvironment::temporaryFolder() + '/' + fileName);
}

void addModel(plist& catalog, const QString& category, Fields fields) {
    catalog.root()->AddArray(category);
    plistDict* models = catalog.root()->child(category);
    models->AppendDict();
    plistDict* record = models->index(models->count() - 1);
    for (const auto& [key, value] : fields) {
        record->SetString(QString::fromUtf8(key), QString::fromUtf8(value));
    }
}

QString treeListing(plistDict* node, const QString& path) {
    QString listing;
    node->MoveFirst();
    for (QString key = node->CurrentKey(); !node->eof();
         node->MoveNext(), key = node->CurrentKey()) {
        const QString type = node->GetType(key);
        listing += path + '/' + key + ' ' + type;
        if (type == QLatin1String("dict") || type == QLatin1String("array")) {
            listing += '\n' + treeListing(node->child(key), path + '/' + key);
        } else {
            listing += ' ' + node->GetValue(key) + '\n';
        }
    }
    return listing;
}

}  // namespace test

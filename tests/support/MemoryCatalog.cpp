#include "support/MemoryCatalog.h"

#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(TestEnvironment::temporaryFolder() + '/' + name);
}

void setField(plistDict* node, const QString& key, const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            node->SetBoolean(key, value.toBool());
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            node->SetInteger(key, value.toLongLong());
            break;
        default:
            node->SetString(key, value.toString());
            break;
    }
}

}  // namespace

MemoryCatalog::MemoryCatalog()
    : database_(emptyDocument("catalog.plist")), search_(emptyDocument("search.plist")) {
    InfoWindowMethods::VXLoadAllCategories();
    appServices().database = database_.get();
    appServices().search = search_.get();
}

MemoryCatalog::~MemoryCatalog() {
    appServices().database = nullptr;
    appServices().search = nullptr;
}

plistDict* MemoryCatalog::addModel(const QString& category, Fields fields) {
    plistDict* root = database_->root();
    if (!root->Exists(category)) {
        root->AddArray(category);
    }
    plistDict* records = root->child(category);
    records->AppendDict();
    plistDict* record = records->index(records->count() - 1);
    for (const auto& [key, value] : fields) {
        setField(record, key, value);
    }
    return record;
}

plistDict* MemoryCatalog::indexEntry(const QString& uuid) {
    return search_->root()->child(QStringLiteral("Index"))->child(uuid);
}

}  // namespace test

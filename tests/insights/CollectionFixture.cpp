#include "CollectionFixture.h"

#include <QDir>

#include "app/Application.h"
#include "mymodels/VXUserData.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(QDir(TestEnvironment::temporaryFolder()).filePath(name));
}

}  // namespace

CollectionFixture::CollectionFixture()
    : myModels(emptyDocument("models.db")),
      search(emptyDocument("search.plist")),
      catalog(emptyDocument("catalog.plist")) {
    myModels->root()->AddArray("MyModels");
}

CollectionFixture& CollectionFixture::addEntry(const Entry& entry) {
    plistDict* list = myModels->root()->child("MyModels");
    list->AppendDict();
    plistDict* added = list->index(list->count() - 1);
    added->SetString("UUID", QString::number(list->count()));
    if (entry.modelUUID) {
        added->SetString("ModelUUID", *entry.modelUUID);
    }
    if (entry.color) {
        added->SetString("ModelColor", *entry.color);
    }
    if (entry.condition) {
        added->SetString("DeviceCondition", *entry.condition);
    }
    added->SetBoolean("IsArchived", entry.archived);
    return *this;
}

CollectionFixture& CollectionFixture::addModel(const QString& uuid, const QString& type,
                                               const QString& year, const QString& family) {
    plistDict* record = search->root()->child("Index")->child(uuid);
    for (const auto& [key, value] :
         {std::pair{"ModelCategoryDisplay", type}, std::pair{"ModelYear", year},
          std::pair{"ProcessorFamily", family}}) {
        if (!value.isEmpty()) {
            record->SetString(key, value);
        }
    }
    return *this;
}

CollectionFixture& CollectionFixture::addColor(const QString& id, const QString& name,
                                               const QString& value) {
    plistDict* record = catalog->root()->child("VellotrixData")->child("ColorDetails")->child(id);
    record->SetString("Name", name);
    record->SetString("Value", value);
    return *this;
}

CollectionFixture& CollectionFixture::addCondition(const QString& id, const QString& name,
                                                   const QString& colorName) {
    plistDict* data = catalog->root()->child("VellotrixData");
    if (!data->Exists("MyModelsCondition")) {
        data->AddArray("MyModelsCondition");
    }
    plistDict* table = data->child("MyModelsCondition");
    table->AppendDict();
    plistDict* row = table->index(table->count() - 1);
    row->SetString("conditionUUID", id);
    row->SetString("ConditionName", name);
    row->SetString("ConditionColor", colorName);
    return *this;
}

insights::CollectionSources CollectionFixture::sources() const {
    return {myModels->root(), search->root(), catalog->root()};
}

plistDict* CollectionFixture::entry(qint64 n) const {
    return myModels->root()->child("MyModels")->index(n);
}

void CollectionFixture::install() {
    VXUserData::MyModels = std::move(myModels);
    App().search = std::move(search);
    App().IsSearchAvailable = true;
    App().database = std::move(catalog);
    App().DatabaseReady = true;
}

qreal FixedMetrics::width(const QString& text, insights::FontSpec font) const {
    return text.size() * font.points * 0.5;
}

qreal FixedMetrics::lineHeight(insights::FontSpec font) const {
    return font.points * 1.2;
}

qreal FixedMetrics::ascent(insights::FontSpec font) const {
    return font.points * 0.8;
}

}  // namespace test

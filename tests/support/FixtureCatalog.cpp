#include "support/FixtureCatalog.h"

#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/plist.h"

namespace test {

QString fixtureResources() {
    return QString::fromUtf8(VX_TEST_FIXTURE_RESOURCES_DIR);
}

FixtureCatalog::FixtureCatalog(const QString& resources)
    : loader_(std::make_unique<InfoWindowMethods::CatalogLoader>(resources)) {
    InfoWindowMethods::CreateCatalogCipher();
    InfoWindowMethods::VXLoadAllCategories();
    loader_->start();
    loader_->wait();
    AppServices& app = appServices();
    app.database = database();
    app.search = search();
    app.history = history();
    app.DatabaseReady = loader_->DatabaseReady();
}

FixtureCatalog::~FixtureCatalog() {
    AppServices& app = appServices();
    app.database = nullptr;
    app.search = nullptr;
    app.history = nullptr;
    app.DatabaseReady = false;
}

plist* FixtureCatalog::database() const {
    return loader_->database();
}

plist* FixtureCatalog::search() const {
    return loader_->search();
}

plist* FixtureCatalog::history() const {
    return loader_->history();
}

}  // namespace test

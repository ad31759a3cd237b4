#pragma once

#include <QString>
#include <memory>

class plist;

namespace InfoWindowMethods {
class CatalogLoader;
}

namespace test {

// The Resources folder built from tests/fixtures/catalog (catalog, search index, history).
QString fixtureResources();

// Opens the fixture catalog's three documents, hands them to appServices() with the
// category lists filled, and takes them back when it goes.
class FixtureCatalog {
  public:
    FixtureCatalog();
    ~FixtureCatalog();
    FixtureCatalog(const FixtureCatalog&) = delete;
    FixtureCatalog& operator=(const FixtureCatalog&) = delete;

    plist* database() const;
    plist* search() const;
    plist* history() const;

  private:
    std::unique_ptr<InfoWindowMethods::CatalogLoader> loader_;
};

}  // namespace test

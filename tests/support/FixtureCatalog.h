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

// Opens the three catalog documents of a Resources folder (the fixture catalog's unless
// another is named), hands them to appServices() with the category lists filled, and
// takes them back when it goes.
class FixtureCatalog {
  public:
    explicit FixtureCatalog(const QString& resources = fixtureResources());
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

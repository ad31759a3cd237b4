#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

#include "store/plist.h"

namespace test {

using Fields = std::initializer_list<std::pair<QString, QVariant>>;

// A catalog and a search index made by the test, handed to appServices() for its lifetime.
class MemoryCatalog {
  public:
    MemoryCatalog();
    ~MemoryCatalog();
    MemoryCatalog(const MemoryCatalog&) = delete;
    MemoryCatalog& operator=(const MemoryCatalog&) = delete;

    // Appends a record to the category: texts, whole numbers and booleans by their type.
    plistDict* addModel(const QString& category, Fields fields);
    // The search index's entry of a model UUID.
    plistDict* indexEntry(const QString& uuid);

    plist* database() const { return database_.get(); }
    plist* search() const { return search_.get(); }

  private:
    std::unique_ptr<plist> database_;
    std::unique_ptr<plist> search_;
};

}  // namespace test

#pragma once

#include <QDateTime>

#include "ModelListFixture.h"

namespace test {

// The main window over a collection held in memory, a catalog made by the test and a
// fixed clock; a My Models row is loaded the way the sidebar loads it.
class MyModelsFixture : public ModelListFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Appends an entry to the collection.
    plistDict* addEntry(Fields fields);
    plistDict* entry(qint64 index) const;
    plistDict* entries() const;
    // A catalog model known to the search index by name, icon and category.
    void indexModel(const QString& uuid, const QString& name, const QString& category);

    // Loads the My Models row of that text through the list-load pipeline.
    void load(const QString& rowText);
    // The entry descriptions (cell 0) of the staged rows, in staging order.
    QStringList staged() const;

    static const QDateTime kNow;
    MemoryCatalog catalog;
};

}  // namespace test

#pragma once

#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "catalogtool/DataTables.h"
#include "catalogtool/SourcePlist.h"

class plist;
class plistDict;

namespace InfoWindowMethods {
struct CatalogCategory;
}

namespace catalogtool {

// Builds the catalog, search-index and history documents from a source folder:
// models/<CategoryKey>.plist (an array of model records each) and data/*.plist (the
// shared tables).
class CatalogBuilder {
  public:
    explicit CatalogBuilder(const QString& sourceFolder);
    ~CatalogBuilder();

    // Reads every source; raises VXError naming the file and record of the first fault.
    void read();

    // Writes CoreCollection.data and mdcache.data enciphered, CoreHistory.data plain.
    void write(const QString& resourcesFolder) const;

    qint64 modelCount() const { return uuids_.size(); }

  private:
    void readModelFile(const InfoWindowMethods::CatalogCategory& category, const QString& path);
    void addRecord(const QString& categoryKey, plist_t record, const QString& label);
    void checkUUID(const QString& uuid, const QString& label);
    plistDict* indexNode(plist& document) const;

    QString sourceFolder_;
    QTemporaryDir workFolder_;
    DataTables tables_;
    std::unique_ptr<plist> catalog_;
    std::unique_ptr<plist> search_;
    std::unique_ptr<plist> history_;
    QHash<QString, QString> uuids_;  // upper-case UUID -> label of the record that has it
};

}  // namespace catalogtool

#pragma once

#include <QHash>
#include <QString>

#include "catalogtool/SourcePlist.h"

namespace catalogtool {

// The shared tables of the catalog, merged from every file of the source's data folder:
// dictionaries key by key, arrays concatenated in file-name order.
class DataTables {
  public:
    DataTables();

    // Raises VXError naming both files when a key is defined twice.
    void mergeFile(const QString& path);
    void mergeFolder(const QString& folder);

    plist_t tables() const { return tables_.get(); }

    // The `Name` of an entry of the table `ModelNumberDetails`, "" when it has none.
    QString modelNumberName(const QString& identifier) const;

  private:
    void mergeTable(const QString& file, const QString& table, plist_t value);

    PlistPtr tables_;
    QHash<QString, QString> owners_;  // case-folded "table" or "table/key" -> file name
};

}  // namespace catalogtool

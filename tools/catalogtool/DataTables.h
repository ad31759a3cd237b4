#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include "catalogtool/SourcePlist.h"

namespace catalogtool {

// The shared tables of the catalog, merged from every file of the source's data folder:
// dictionaries key by key, arrays concatenated in file-name order. The key
// `StatusesReviewed` is no table: it records the day (YYYY-MM-DD) the support statuses
// were last reviewed and never reaches the catalog.
class DataTables {
  public:
    DataTables();

    // Raises VXError naming both files when a key is defined twice.
    void mergeFile(const QString& path);
    void mergeFolder(const QString& folder);

    plist_t tables() const { return tables_.get(); }

    // The day the statuses were last reviewed; invalid when no file records it.
    QDate reviewDay() const { return reviewDay_; }

    // The `Name` of an entry of the table `ModelNumberDetails`, "" when it has none.
    QString modelNumberName(const QString& identifier) const;

  private:
    void mergeTable(const QString& file, const QString& table, plist_t value);
    void readReviewDay(const QString& file, plist_t value);

    PlistPtr tables_;
    QHash<QString, QString> owners_;  // case-folded "table" or "table/key" -> file name
    QDate reviewDay_;
};

// The day the data files of a source folder record as the last review of the support
// statuses. Raises VXError when no file records one.
QDate readReviewDay(const QString& sourceFolder);

}  // namespace catalogtool

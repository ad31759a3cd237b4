#pragma once

#include <QDate>
#include <QString>

namespace catalogtool {

// A date as the catalog writes it: "June 5, 2017", "June 2017" or "2017". A part the text
// does not name is 0.
struct CatalogDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool isValid() const { return year > 0; }
    // The first and the last day the text can mean.
    QDate earliest() const;
    QDate latest() const;
};

// The date a text names, or an invalid date when the text has none of the three forms.
CatalogDate parseCatalogDate(const QString& text);

// A SortDate value (YYYYMMDD) as a date of full precision.
CatalogDate sortDateValue(qint64 sortDate);

// Whether `later` falls after `earlier` on the parts both dates name.
bool isAfter(const CatalogDate& later, const CatalogDate& earlier);

// Whether `full` has the year, and the month and day where `text` names them, of `text`.
bool agreesWith(const CatalogDate& full, const CatalogDate& text);

}  // namespace catalogtool

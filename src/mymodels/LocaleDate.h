#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace mymodels {

// Reads a date that the user typed or the editor wrote: the locale's short date form with
// a four-digit or a two-digit year, or an ISO date ("2025-01-02"). A two-digit year is
// taken within the 100 years from 80 years before the clock's year ("1/2/25" is 2025,
// "1/2/98" is 1998). Empty or unreadable text gives none.
std::optional<QDate> ParseLocaleDate(const QString& text, const QLocale& locale = QLocale());

// The date as the locale's short date with a four-digit year, the form entries store and
// ParseLocaleDate reads back.
QString LocaleDateText(const QDate& date, const QLocale& locale = QLocale());

}  // namespace mymodels

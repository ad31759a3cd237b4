#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace mymodels {

// Local date and time as "yyyy-MM-dd HH:mm:ss" (hours 00 to 23).
QString SQLDateTimeText(const QDateTime& moment);

// The local moment of a text in that form; a date alone ("yyyy-MM-dd") reads as its
// midnight. Anything else gives none.
std::optional<QDateTime> SQLDateTime(const QString& text);

}  // namespace mymodels

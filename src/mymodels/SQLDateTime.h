#pragma once

#include <QDateTime>
#include <QString>

namespace mymodels {

// Local date and time as "yyyy-MM-dd HH:mm:ss" (hours 00 to 23).
QString SQLDateTimeText(const QDateTime& moment);

}  // namespace mymodels

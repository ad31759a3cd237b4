#include "mymodels/SQLDateTime.h"

namespace mymodels {

QString SQLDateTimeText(const QDateTime& moment) {
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<QDateTime> SQLDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    const QDateTime moment = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (moment.isValid()) {
        return moment;
    }
    const QDate day = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid()) {
        return day.startOfDay();
    }
    return std::nullopt;
}

}  // namespace mymodels

#include "catalogtool/CatalogDate.h"

#include <QLocale>
#include <QRegularExpression>

namespace catalogtool {
namespace {

int monthNumber(const QString& name) {
    for (int month = 1; month <= 12; ++month) {
        if (QLocale::c().monthName(month).compare(name, Qt::CaseInsensitive) == 0) {
            return month;
        }
    }
    return 0;
}

}  // namespace

QDate CatalogDate::earliest() const {
    return QDate(year, month > 0 ? month : 1, day > 0 ? day : 1);
}

QDate CatalogDate::latest() const {
    const QDate firstOfMonth(year, month > 0 ? month : 12, 1);
    return day > 0 ? QDate(year, month, day) : firstOfMonth.addMonths(1).addDays(-1);
}

CatalogDate parseCatalogDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(?:([A-Za-z]+) (?:([0-9]{1,2}), )?)?([0-9]{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) {
        return {};
    }
    CatalogDate date{match.captured(3).toInt(), 0, 0};
    if (match.hasCaptured(1)) {
        date.month = monthNumber(match.captured(1));
        if (date.month == 0) {
            return {};
        }
    }
    if (match.hasCaptured(2)) {
        date.day = match.captured(2).toInt();
        if (!QDate::isValid(date.year, date.month, date.day)) {
            return {};
        }
    }
    return date;
}

CatalogDate sortDateValue(qint64 sortDate) {
    const CatalogDate date{static_cast<int>(sortDate / 10000),
                           static_cast<int>(sortDate / 100 % 100),
                           static_cast<int>(sortDate % 100)};
    return QDate::isValid(date.year, date.month, date.day) ? date : CatalogDate{};
}

bool isAfter(const CatalogDate& later, const CatalogDate& earlier) {
    const int parts[2][3] = {{later.year, later.month, later.day},
                             {earlier.year, earlier.month, earlier.day}};
    for (int i = 0; i < 3; ++i) {
        if (parts[0][i] == 0 || parts[1][i] == 0) {
            return false;
        }
        if (parts[0][i] != parts[1][i]) {
            return parts[0][i] > parts[1][i];
        }
    }
    return false;
}

bool agreesWith(const CatalogDate& full, const CatalogDate& text) {
    return full.year == text.year && (text.month == 0 || full.month == text.month) &&
           (text.day == 0 || full.day == text.day);
}

}  // namespace catalogtool

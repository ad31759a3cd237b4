#include "mymodels/LocaleDate.h"

#include <QRegularExpression>

#include "platform/Clock.h"

namespace mymodels {
namespace {

constexpr int kYearsBack = 80;

QString withFourDigitYear(QString format) {
    static const QRegularExpression year(QStringLiteral("y+"));
    return format.replace(year, QStringLiteral("yyyy"));
}

// Which of the format's numeric fields holds the year, counted from 0; -1 when the format
// has none or writes a day or month as a name.
int yearField(const QString& format) {
    static const QRegularExpression fields(QStringLiteral("d+|M+|y+"));
    int position = 0;
    for (auto it = fields.globalMatch(format); it.hasNext(); ++position) {
        const QString field = it.next().captured();
        if (field.front() == QLatin1Char('y')) {
            return position;
        }
        if (field.size() > 2) {
            return -1;
        }
    }
    return -1;
}

int fullYear(int twoDigits) {
    const int earliest = platform::Clock::now().date().year() - kYearsBack;
    const int year = earliest - earliest % 100 + twoDigits;
    return year < earliest ? year + 100 : year;
}

// The text with the year field, when it has two digits, written in four.
QString withFullYear(const QString& text, int field) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    int position = 0;
    for (auto it = digits.globalMatch(text); it.hasNext(); ++position) {
        const QRegularExpressionMatch run = it.next();
        if (position != field) {
            continue;
        }
        if (run.capturedLength() != 2) {
            return text;
        }
        QString expanded = text;
        return expanded.replace(run.capturedStart(), 2,
                                QString::number(fullYear(run.captured().toInt())));
    }
    return text;
}

}  // namespace

std::optional<QDate> ParseLocaleDate(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const QDate iso = QDate::fromString(trimmed, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const QDate date =
        locale.toDate(withFullYear(trimmed, yearField(format)), withFourDigitYear(format));
    if (date.isValid()) {
        return date;
    }
    return std::nullopt;
}

QString LocaleDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
}

}  // namespace mymodels

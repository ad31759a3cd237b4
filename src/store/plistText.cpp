#include "store/plistText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace plistText {
namespace {

bool isForbiddenInXml(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

bool startsWithIgnoringCase(QStringView text, qsizetype at, QStringView prefix) {
    return text.size() - at >= prefix.size() &&
           text.sliced(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

// A numeric character reference at `at` ("&#65;" or "&#x41;"): appends its character
// and returns the length consumed, or 0 when the text there is no such reference.
qsizetype decodeReference(QStringView text, qsizetype at, QString& out) {
    qsizetype i = at + 2;
    int base = 10;
    if (i < text.size() && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    }
    const qsizetype digitsStart = i;
    char32_t code = 0;
    while (i < text.size() && i - digitsStart < 8) {
        int digit = hexDigit(text[i].unicode());
        if (base == 10 && digit >= 10) {
            digit = -1;
        }
        if (digit < 0) {
            break;
        }
        code = code * base + digit;
        ++i;
    }
    if (i == digitsStart || i >= text.size() || text[i] != u';' || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    out.append(QString::fromUcs4(&code, 1));
    return i + 1 - at;
}

qint64 saturatedTruncation(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 9223372036854775807.0) {
        return std::numeric_limits<qint64>::max();
    }
    if (value <= -9223372036854775808.0) {
        return std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(value);
}

Number hexadecimalNumber(QStringView digits) {
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = hexDigit(c.unicode());
        if (digit < 0) {
            break;
        }
        if (value > (std::numeric_limits<quint64>::max() >> 4)) {
            value = std::numeric_limits<quint64>::max();
            break;
        }
        value = (value << 4) | static_cast<quint64>(digit);
    }
    const qint64 integer = value > static_cast<quint64>(std::numeric_limits<qint64>::max())
                               ? std::numeric_limits<qint64>::max()
                               : static_cast<qint64>(value);
    return {static_cast<double>(value), integer};
}

}  // namespace

QString StripAll(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() < 32) {
        ++start;
    }
    return start == 0 ? text : text.sliced(start);
}

QString MakeTwo(qint64 n) {
    return n > 9 ? QString::number(n) : QStringLiteral("0") + QString::number(n);
}

QString EscapeText(const QString& text) {
    qsizetype first = 0;
    while (first < text.size()) {
        const char16_t c = text[first].unicode();
        if (c == u'&' || c == u'<' || c == u'>' || isForbiddenInXml(c)) {
            break;
        }
        ++first;
    }
    if (first == text.size()) {
        return text;
    }
    QString out = text.first(first);
    out.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'&') {
            out.append(u"&amp;");
        } else if (c == u'<') {
            out.append(u"&lt;");
        } else if (c == u'>') {
            out.append(u"&gt;");
        } else if (isForbiddenInXml(c)) {
            out.append(QStringLiteral("&#x") + QString::number(c, 16).toUpper() + u';');
        } else {
            out.append(QChar(c));
        }
    }
    return out;
}

QString EscapeKey(const QString& text) {
    QString escaped = EscapeText(text);
    if (escaped.contains(u'\n') || escaped.contains(u'\r')) {
        escaped.replace(u'\n', QStringLiteral("&#xA;")).replace(u'\r', QStringLiteral("&#xD;"));
    }
    return escaped;
}

QString EscapeValue(const QString& text) {
    const QString escaped = EscapeText(text);
    if (!escaped.contains(u'\n') && !escaped.contains(u'\r')) {
        return escaped;
    }
    QString out;
    out.reserve(escaped.size() + 8);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped[i];
        if (c != u'\r' && c != u'\n') {
            out.append(c);
            continue;
        }
        if (c == u'\r' && i + 1 < escaped.size() && escaped[i + 1] == u'\n') {
            ++i;
        }
        out.append(u'\n');
        if (i + 1 < escaped.size() && escaped[i + 1] == u'\t') {
            out.append(QStringLiteral("&#x9;"));
            ++i;
        }
    }
    return out;
}

QString EscapeData(const QString& text) {
    QString escaped = EscapeText(text);
    if (escaped.contains(u'\t') || escaped.contains(u'\n') || escaped.contains(u'\r')) {
        escaped.replace(u'\t', QStringLiteral("&#x9;"))
            .replace(u'\n', QStringLiteral("&#xA;"))
            .replace(u'\r', QStringLiteral("&#xD;"));
    }
    return escaped;
}

QString DecodeEntities(const QString& text) {
    qsizetype first = text.indexOf(u'&');
    if (first < 0) {
        return text;
    }
    QString out = text.first(first);
    out.reserve(text.size());
    const QStringView view(text);
    qsizetype i = first;
    while (i < view.size()) {
        if (view[i] != u'&') {
            out.append(view[i]);
            ++i;
        } else if (startsWithIgnoringCase(view, i, u"&lt;")) {
            out.append(u'<');
            i += 4;
        } else if (startsWithIgnoringCase(view, i, u"&gt;")) {
            out.append(u'>');
            i += 4;
        } else if (startsWithIgnoringCase(view, i, u"&amp;")) {
            out.append(u'&');
            i += 5;
        } else if (const qsizetype used =
                       startsWithIgnoringCase(view, i, u"&#") ? decodeReference(view, i, out) : 0;
                   used > 0) {
            i += used;
        } else {
            out.append(u'&');
            ++i;
        }
    }
    return out;
}

Number TextToNumber(const QString& text) {
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size() && (view[i] == u' ' || view[i] == u'\t')) {
        ++i;
    }
    if (startsWithIgnoringCase(view, i, u"&h")) {
        return hexadecimalNumber(view.sliced(i + 2));
    }
    const qsizetype start = i;
    if (i < view.size() && (view[i] == u'-' || view[i] == u'+')) {
        ++i;
    }
    if (startsWithIgnoringCase(view, i, u"inf") || startsWithIgnoringCase(view, i, u"nan")) {
        const double special = startsWithIgnoringCase(view, i, u"nan")
                                   ? std::numeric_limits<double>::quiet_NaN()
                                   : std::numeric_limits<double>::infinity();
        const double real = view[start] == u'-' ? -special : special;
        return {real, saturatedTruncation(real)};
    }
    const qsizetype digitsStart = i;
    while (i < view.size() && view[i] >= u'0' && view[i] <= u'9') {
        ++i;
    }
    const qsizetype integerEnd = i;
    bool integral = true;
    if (i < view.size() && view[i] == u'.') {
        integral = false;
        ++i;
        while (i < view.size() && view[i] >= u'0' && view[i] <= u'9') {
            ++i;
        }
    }
    if (i - digitsStart == 0 || (i - digitsStart == 1 && !integral)) {
        return {};
    }
    if (i < view.size() && (view[i] == u'e' || view[i] == u'E')) {
        qsizetype e = i + 1;
        if (e < view.size() && (view[e] == u'-' || view[e] == u'+')) {
            ++e;
        }
        if (e < view.size() && view[e] >= u'0' && view[e] <= u'9') {
            integral = false;
            while (e < view.size() && view[e] >= u'0' && view[e] <= u'9') {
                ++e;
            }
            i = e;
        }
    }
    const QByteArray latin = view.sliced(start, i - start).toLatin1();
    const char* begin = latin.constData() + (latin.startsWith('+') ? 1 : 0);
    double real = 0.0;
    std::from_chars(begin, latin.constData() + latin.size(), real);
    if (!integral) {
        return {real, saturatedTruncation(real)};
    }
    qint64 integer = 0;
    const QByteArray whole = view.sliced(start, integerEnd - start).toLatin1();
    const char* wholeBegin = whole.constData() + (whole.startsWith('+') ? 1 : 0);
    const auto [end, failure] =
        std::from_chars(wholeBegin, whole.constData() + whole.size(), integer);
    if (failure == std::errc::result_out_of_range) {
        integer = whole.startsWith('-') ? std::numeric_limits<qint64>::min()
                                        : std::numeric_limits<qint64>::max();
    }
    return {real, integer};
}

QString IntegerText(qint64 value) {
    return QString::number(value);
}

QString NearestIntegerText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("0");
    }
    if (std::fabs(value) < 9.2e18) {
        return QString::number(std::llround(value));
    }
    return QString::number(std::round(value), 'f', 0);
}

QString RealText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Written in one piece: dates are many in large documents.
QString DateText(const QDateTime& value) {
    int year = 0;
    int month = 0;
    int day = 0;
    value.date().getDate(&year, &month, &day);
    const QTime time = value.time();
    char text[64];
    char* end = text;
    // Each number after the year as MakeTwo writes it.
    const auto put = [&end, &text](int n, bool two, char after) {
        if (two && n <= 9) {
            *end++ = '0';
        }
        end = std::to_chars(end, text + sizeof text, n).ptr;
        *end++ = after;
    };
    put(year, false, '-');
    put(month, true, '-');
    put(day, true, 'T');
    put(time.hour(), true, ':');
    put(time.minute(), true, ':');
    put(time.second(), true, 'Z');
    return QString::fromLatin1(text, end - text);
}

QDate ParseMonthDayYear(const QString& month, const QString& day, const QString& year) {
    bool monthOk = false;
    bool dayOk = false;
    bool yearOk = false;
    const int m = month.trimmed().toInt(&monthOk);
    const int d = day.trimmed().toInt(&dayOk);
    const int y = year.trimmed().toInt(&yearOk);
    if (!monthOk || !dayOk || !yearOk) {
        return {};
    }
    return QDate(y, m, d);
}

// Letter case folds one UTF-16 unit to one, so texts of different lengths never match.
bool EqualsIgnoringCase(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    return a.constData() == b.constData() || QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool ContainsIgnoringCase(const QString& text, const QString& part) {
    return text.contains(part, Qt::CaseInsensitive);
}

}  // namespace plistText

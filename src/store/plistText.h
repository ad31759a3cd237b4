#pragma once

#include <QDateTime>
#include <QString>

// Text forms shared by the reader, the writer and the typed values.
namespace plistText {

// Removes the leading characters below code 32; spaces stay.
QString StripAll(const QString& text);

// Two digits for 0 to 9, the plain decimal text otherwise.
QString MakeTwo(qint64 n);

// Escapes "&", "<" and ">", and writes characters XML does not allow as numeric
// references. DecodeEntities undoes exactly that (entity names ignore case).
QString EscapeText(const QString& text);
QString DecodeEntities(const QString& text);

// A key for its one line: escaped, with line breaks as numeric references.
QString EscapeKey(const QString& text);
// A value for the writer: escaped, every line break (CR, LF or CRLF) written as one line
// feed, and a control character that would begin a line written as a numeric reference,
// so that the reader gets the text back.
QString EscapeValue(const QString& text);
// A data value for its one line: escaped, with tabs and line breaks as numeric references
// (the reader joins the lines of a data element and drops their indentation).
QString EscapeData(const QString& text);

// The number at the start of a text, as the readers convert it: leading blanks, an
// optional sign, digits with fraction and exponent, or "&h" hexadecimal. No number
// reads as 0. Whole numbers are read exactly as 64-bit integers.
struct Number {
    double real = 0.0;
    qint64 integer = 0;  // truncated toward zero, saturated at the 64-bit limits
};
Number TextToNumber(const QString& text);

QString IntegerText(qint64 value);
QString NearestIntegerText(double value);  // the "-#" pattern: nearest whole number
QString RealText(double value);            // shortest text that reads back the same

// The date text YYYY-MM-DDTHH:MM:SSZ of the date's own fields (no time-zone change).
QString DateText(const QDateTime& value);

// Month/day/year of numbers; an invalid date when the text is refused.
QDate ParseMonthDayYear(const QString& month, const QString& day, const QString& year);

bool EqualsIgnoringCase(const QString& a, const QString& b);
bool ContainsIgnoringCase(const QString& text, const QString& part);

}  // namespace plistText

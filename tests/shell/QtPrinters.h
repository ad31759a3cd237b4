#pragma once

#include <QString>
#include <ostream>

// Readable QStrings in assertion messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

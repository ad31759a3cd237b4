#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace store {

// Deciphers every line of an enciphered catalog file on a few threads, one decipher session
// each, and joins the plain lines with LF. Nothing when a line cannot be deciphered or a
// plain line holds a line break of its own: the caller then reads the file line by line,
// which reports the fault where it is met.
std::optional<QByteArray> decipherLines(QByteArrayView stored);

}  // namespace store

#pragma once

#include <QByteArray>
#include <QStringList>

// What a later launch of the program sends to the running one: its arguments, as a 4-byte
// big-endian length followed by that many bytes of UTF-8 text, the arguments separated by
// NUL characters.
namespace app::LaunchRequest {

// A longer request is refused before any of it is read.
inline constexpr quint32 kMaxPayloadBytes = 16 * 1024;
inline constexpr int kHeaderBytes = 4;

QByteArray encode(const QStringList& arguments);

enum class Status { Incomplete, Complete, Refused };
struct Decoded {
    Status status = Status::Incomplete;
    QStringList arguments;
};

// Reads the request from what has arrived so far. The length is checked first: a request
// longer than the limit, one followed by more bytes than it announced, and text that is
// not UTF-8 are refused.
Decoded decode(const QByteArray& received);

}  // namespace app::LaunchRequest

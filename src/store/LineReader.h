#pragma once

#include <QByteArray>
#include <optional>

class QIODevice;

namespace store {

// Reads a device, or bytes already in memory, line by line; a line ends at LF, CR or
// CRLF. Lines come as raw bytes without their line end, valid until the next call. A read
// error throws VXError.
class LineReader {
  public:
    explicit LineReader(QIODevice& device);
    // The bytes are not copied: they must outlive the reader.
    explicit LineReader(QByteArrayView text);

    bool atEnd();
    QByteArrayView readLine();
    // For a reader over bytes in memory: the bytes not read yet, and a step over some of
    // them. A reader of a device has none.
    std::optional<QByteArrayView> unreadBytes() const;
    void skip(qsizetype bytes);

  private:
    bool fill();
    qsizetype next(char c, qsizetype& found, qsizetype from) const;

    QIODevice* device_ = nullptr;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool skipLineFeed_ = false;
    bool deviceDone_ = false;
    // Where the next LF and CR stand in the buffer (its end when it holds none), or -1.
    qsizetype nextFeed_ = -1;
    qsizetype nextReturn_ = -1;
};

}  // namespace store

#pragma once

#include <QByteArray>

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

  private:
    bool fill();

    QIODevice* device_ = nullptr;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool skipLineFeed_ = false;
    bool deviceDone_ = false;
};

}  // namespace store

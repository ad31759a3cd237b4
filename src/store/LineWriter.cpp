#include "store/LineWriter.h"

#include <QIODevice>

namespace store {
namespace {
constexpr qsizetype kFlushSize = 1 << 20;
}

DeviceLineWriter::DeviceLineWriter(QIODevice& device) : device_(device) {}

DeviceLineWriter::~DeviceLineWriter() {
    flush();
}

void DeviceLineWriter::writeLine(const QString& line) {
    buffer_ += line.toUtf8();
    buffer_ += '\n';
    if (buffer_.size() >= kFlushSize) {
        flush();
    }
}

bool DeviceLineWriter::flush() {
    if (!buffer_.isEmpty()) {
        ok_ = ok_ && device_.write(buffer_) == buffer_.size();
        buffer_.clear();
    }
    return ok_;
}

}  // namespace store

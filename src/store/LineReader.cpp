#include "store/LineReader.h"

#include <QIODevice>

#include "store/VXError.h"

namespace store {
namespace {
constexpr qint64 kChunkSize = 1 << 20;
}

LineReader::LineReader(QIODevice& device) : device_(&device) {}

LineReader::LineReader(QByteArrayView text)
    : buffer_(QByteArray::fromRawData(text.data(), text.size())), deviceDone_(true) {}

// Appends the next chunk of the device; false when nothing more can be read.
bool LineReader::fill() {
    if (deviceDone_) {
        return false;
    }
    if (position_ > 0) {
        buffer_.remove(0, position_);
        position_ = 0;
    }
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + kChunkSize);
    const qint64 got = device_->read(buffer_.data() + kept, kChunkSize);
    if (got < 0) {
        buffer_.resize(kept);
        throw VXError(QStringLiteral("Could not read ") + device_->errorString());
    }
    buffer_.resize(kept + got);
    if (got == 0) {
        deviceDone_ = true;
    }
    return got > 0;
}

bool LineReader::atEnd() {
    while (true) {
        if (skipLineFeed_ && position_ < buffer_.size()) {
            skipLineFeed_ = false;
            if (buffer_.at(position_) == '\n') {
                ++position_;
            }
        }
        if (position_ < buffer_.size()) {
            return false;
        }
        if (!fill()) {
            return true;
        }
    }
}

QByteArrayView LineReader::readLine() {
    if (atEnd()) {
        return {};
    }
    qsizetype scan = position_;
    while (true) {
        const char* data = buffer_.constData();
        const qsizetype size = buffer_.size();
        while (scan < size && data[scan] != '\n' && data[scan] != '\r') {
            ++scan;
        }
        if (scan < size) {
            break;
        }
        const qsizetype offset = scan - position_;
        if (!fill()) {
            const QByteArrayView last = QByteArrayView(buffer_).sliced(position_);
            position_ = buffer_.size();
            return last;
        }
        scan = position_ + offset;
    }
    const QByteArrayView line = QByteArrayView(buffer_).sliced(position_, scan - position_);
    skipLineFeed_ = buffer_.at(scan) == '\r';
    position_ = scan + 1;
    return line;
}

std::optional<QByteArrayView> LineReader::unreadBytes() const {
    if (device_ != nullptr) {
        return std::nullopt;
    }
    const bool lineFeedLeft =
        skipLineFeed_ && position_ < buffer_.size() && buffer_.at(position_) == '\n';
    return QByteArrayView(buffer_).sliced(position_ + (lineFeedLeft ? 1 : 0));
}

void LineReader::skip(qsizetype bytes) {
    if (const std::optional<QByteArrayView> unread = unreadBytes()) {
        position_ = buffer_.size() - unread->size() + std::min(bytes, unread->size());
        skipLineFeed_ = false;
    }
}

}  // namespace store

#include "store/LineReader.h"

#include <QIODevice>
#include <cstring>

#include "store/VXError.h"

namespace store {
namespace {
constexpr qint64 kChunkSize = 1 << 20;
}  // namespace

LineReader::LineReader(QIODevice& device) : device_(&device) {}

LineReader::LineReader(QByteArrayView text)
    : buffer_(QByteArray::fromRawData(text.data(), text.size())), deviceDone_(true) {}

// Appends the next chunk of the device; false when nothing more can be read.
bool LineReader::fill() {
    if (deviceDone_) {
        return false;
    }
    nextFeed_ = -1;
    nextReturn_ = -1;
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

// The first `c` at or after `from`, or the buffer's end; found once for all the lines
// before it, so that a file with one kind of line end is not searched for the other kind
// over and over.
qsizetype LineReader::next(char c, qsizetype& found, qsizetype from) const {
    if (found < from) {
        const char* data = buffer_.constData();
        const auto* at = static_cast<const char*>(
            std::memchr(data + from, c, static_cast<size_t>(buffer_.size() - from)));
        found = at == nullptr ? buffer_.size() : at - data;
    }
    return found;
}

QByteArrayView LineReader::readLine() {
    if (atEnd()) {
        return {};
    }
    qsizetype scan = position_;
    while (true) {
        scan = std::min(next('\n', nextFeed_, scan), next('\r', nextReturn_, scan));
        if (scan < buffer_.size()) {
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

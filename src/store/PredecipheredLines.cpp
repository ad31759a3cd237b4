#include "store/PredecipheredLines.h"

#include <QFile>
#include <algorithm>
#include <thread>

#include "store/CatalogCipher.h"

namespace InfoWindowMethods {
namespace {

thread_local PredecipheredLines* currentLines = nullptr;

// Splits at a line feed, a carriage return, or both, as the document reader does.
std::vector<QByteArrayView> splitLines(const QByteArray& content) {
    std::vector<QByteArrayView> lines;
    const char* text = content.constData();
    const qsizetype size = content.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            continue;
        }
        lines.emplace_back(text + start, i - start);
        if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < size) {
        lines.emplace_back(text + start, size - start);
    }
    return lines;
}

std::size_t workerCount(std::size_t lines) {
    constexpr std::size_t kLinesPerWorker = 4096;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(lines / kLinesPerWorker, 1, cores);
}

}  // namespace

PredecipheredLines PredecipheredLines::fromFile(const QString& path) {
    PredecipheredLines batch;
    const CatalogCipher* cipher = VltxCFR.get();
    QFile file(path);
    if (cipher == nullptr || !file.open(QIODevice::ReadOnly)) {
        return batch;
    }
    batch.content_ = file.readAll();
    batch.stored_ = splitLines(batch.content_);
    const std::size_t count = batch.stored_.size();
    batch.plain_.resize(count);
    batch.deciphered_.resize(count, 0);

    const std::size_t workers = workerCount(count);
    const auto decipherRange = [&batch, cipher, count, workers](std::size_t worker) {
        CatalogCipher::Session session(*cipher);
        const std::size_t first = count * worker / workers;
        const std::size_t end = count * (worker + 1) / workers;
        for (std::size_t i = first; i < end; ++i) {
            try {
                batch.plain_[i] = session.decipherLine(batch.stored_[i]);
                batch.deciphered_[i] = 1;
            } catch (...) {  // met again when the document deciphers the line itself
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t worker = 1; worker < workers; ++worker) {
        threads.emplace_back(decipherRange, worker);
    }
    decipherRange(0);
    for (std::thread& thread : threads) {
        thread.join();
    }
    return batch;
}

bool PredecipheredLines::take(const QString& storedLine, QString& plainLine) {
    if (next_ >= stored_.size() || storedLine != QLatin1StringView(stored_[next_])) {
        return false;
    }
    const std::size_t position = next_++;
    if (deciphered_[position] == 0) {
        return false;
    }
    plainLine = std::move(plain_[position]);
    return true;
}

UsePredecipheredLines::UsePredecipheredLines(PredecipheredLines& lines) : previous_(currentLines) {
    currentLines = &lines;
}

UsePredecipheredLines::~UsePredecipheredLines() {
    currentLines = previous_;
}

QString DecipherCatalogLine(const QString& line) {
    QString plain;
    if (currentLines != nullptr && currentLines->take(line, plain)) {
        return plain;
    }
    return VXProcessDB(line);
}

}  // namespace InfoWindowMethods

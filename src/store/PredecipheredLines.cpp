#include "store/PredecipheredLines.h"

#include <QFile>
#include <algorithm>
#include <thread>
#include <vector>

#include "store/CatalogCipher.h"

namespace InfoWindowMethods {
namespace {

thread_local PredecipheredLines* currentLines = nullptr;

// Splits at a line feed, a carriage return, or both, as the document reader does.
std::vector<QString> splitLines(const QString& text) {
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
            continue;
        }
        lines.push_back(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.push_back(text.mid(start));
    }
    return lines;
}

std::size_t workerCount(std::size_t lines) {
    constexpr std::size_t kLinesPerWorker = 2048;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(lines / kLinesPerWorker, 1, cores);
}

}  // namespace

PredecipheredLines PredecipheredLines::fromFile(const QString& path) {
    PredecipheredLines batch;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return batch;
    }
    batch.stored_ = splitLines(QString::fromUtf8(file.readAll()));
    const std::size_t count = batch.stored_.size();
    batch.plain_.resize(count);
    batch.deciphered_.resize(count, 0);

    const std::size_t workers = workerCount(count);
    const auto decipherRange = [&batch, count, workers](std::size_t worker) {
        for (std::size_t i = worker; i < count; i += workers) {
            try {
                batch.plain_[i] = VXProcessDB(batch.stored_[i]);
                batch.deciphered_[i] = 1;
            } catch (...) {  // met again when the document deciphers the line itself
                batch.deciphered_[i] = 0;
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
    if (next_ >= stored_.size() || stored_[next_] != storedLine) {
        return false;
    }
    const std::size_t position = next_++;
    if (deciphered_[position] == 0) {
        return false;
    }
    plainLine = plain_[position];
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

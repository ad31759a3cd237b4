#include "shell/ModelIconPrefetch.h"

#include <QMutexLocker>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <thread>
#include <vector>

namespace InterfaceMethods {
namespace {

constexpr int kMostDecodingThreads = 4;

QStringList withoutRepeats(const QStringList& names) {
    QStringList unique;
    QSet<QString> seen;
    for (const QString& name : names) {
        if (!seen.contains(name)) {
            seen.insert(name);
            unique.append(name);
        }
    }
    return unique;
}

}  // namespace

void ModelIconPrefetch::decode(const QStringList& iconNames, int side) {
    {
        const QMutexLocker lock(&mutex_);
        if (side != side_) {
            images_.clear();
            side_ = side;
        }
    }
    const QStringList names = withoutRepeats(iconNames);
    const int threads = std::clamp(QThread::idealThreadCount(), 1, kMostDecodingThreads);
    std::vector<std::thread> helpers;
    for (int first = 1; first < threads; ++first) {
        helpers.emplace_back(
            [this, &names, first, threads, side] { decodeEvery(names, first, threads, side); });
    }
    decodeEvery(names, 0, threads, side);
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

void ModelIconPrefetch::decodeEvery(const QStringList& iconNames, qsizetype first, qsizetype step,
                                    int side) {
    for (qsizetype i = first; i < iconNames.size(); i += step) {
        QImage image = DecodeModelIcon(iconNames[i], side);
        const QMutexLocker lock(&mutex_);
        if (side_ == side) {
            images_.insert(iconNames[i], std::move(image));
        }
    }
}

std::optional<QImage> ModelIconPrefetch::take(const QString& iconName, int side) {
    const QMutexLocker lock(&mutex_);
    if (side != side_) {
        return std::nullopt;
    }
    const auto found = images_.find(iconName);
    if (found == images_.end()) {
        return std::nullopt;
    }
    QImage image = std::move(found.value());
    images_.erase(found);
    return image;
}

ModelIconPrefetch& modelIconPrefetch() {
    static ModelIconPrefetch prefetch;
    return prefetch;
}

}  // namespace InterfaceMethods

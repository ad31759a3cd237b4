#include "store/ParallelWork.h"

#include <QThread>
#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace store {
namespace {
constexpr int kMostThreads = 4;
// Below this many bytes per thread, another thread costs more than it saves.
constexpr qsizetype kLeastBytesPerThread = 256 * 1024;
}  // namespace

int ThreadsForWork(qsizetype amount, qsizetype leastPerThread) {
    const qsizetype wanted =
        std::min<qsizetype>(QThread::idealThreadCount(), amount / leastPerThread);
    return static_cast<int>(std::clamp<qsizetype>(wanted, 1, kMostThreads));
}

int ThreadsForBytes(qsizetype bytes) {
    return ThreadsForWork(bytes, kLeastBytesPerThread);
}

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::thread> helpers;
    for (std::size_t piece = 1; piece < count; ++piece) {
        try {
            helpers.emplace_back(work, piece);
        } catch (const std::system_error&) {
            work(piece);
        }
    }
    if (count > 0) {
        work(0);
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

}  // namespace store

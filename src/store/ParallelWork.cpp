#include "store/ParallelWork.h"

#include <QThread>
#include <algorithm>
#include <exception>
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
    std::vector<std::exception_ptr> failures(count);
    const auto guarded = [&work, &failures](std::size_t piece) {
        try {
            work(piece);
        } catch (...) {
            failures[piece] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t piece = 1; piece < count; ++piece) {
        try {
            helpers.emplace_back(guarded, piece);
        } catch (const std::system_error&) {
            guarded(piece);
        }
    }
    if (count > 0) {
        guarded(0);
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace store

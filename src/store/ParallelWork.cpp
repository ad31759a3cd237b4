#include "store/ParallelWork.h"

#include <system_error>
#include <thread>
#include <vector>

namespace store {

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

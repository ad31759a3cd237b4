#pragma once

#include <cstddef>
#include <functional>

namespace store {

// Runs work(0) .. work(count - 1), the first on the calling thread and the others on
// threads of their own, and returns when all have ended. A piece for which no thread can
// be had runs on the calling thread. `work` must not throw.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace store

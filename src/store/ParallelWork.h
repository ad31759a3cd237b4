#pragma once

#include <QtGlobal>
#include <cstddef>
#include <functional>

namespace store {

// How many threads to share `amount` of work on: one for each `leastPerThread` of it, at
// most four and no more than the machine runs at once.
int ThreadsForWork(qsizetype amount, qsizetype leastPerThread);

// The threads for the work on `bytes` of text: one for each 256 KB.
int ThreadsForBytes(qsizetype bytes);

// Runs work(0) .. work(count - 1), the first on the calling thread and the others on
// threads of their own, and returns when all have ended. A piece for which no thread can
// be had runs on the calling thread. A piece that throws stops no other; once all have
// ended, the first failure in the pieces' order is thrown again on the calling thread.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace store

// Work shared among threads: a failing piece stops no other, and its failure reaches the
// caller once all have ended.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "store/ParallelWork.h"

namespace {

TEST(ParallelWorkTest, TheFirstFailureInOrderReachesTheCallerAfterEveryPieceRan) {
    for (const std::size_t failing : {std::size_t(0), std::size_t(2)}) {
        SCOPED_TRACE(failing);
        std::atomic<int> ran{0};
        try {
            store::RunInParallel(4, [&](std::size_t piece) {
                ++ran;
                if (piece >= failing) {
                    throw std::runtime_error("piece " + std::to_string(piece));
                }
            });
            ADD_FAILURE() << "no failure reached the caller";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), "piece " + std::to_string(failing));
        }
        EXPECT_EQ(ran, 4);
    }
}

}  // namespace

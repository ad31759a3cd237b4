#include <gtest/gtest.h>

#include "kit/ProgressWheel.h"

namespace {

TEST(ProgressWheel, TurnsOnlyWhileVisible) {
    kit::ProgressWheel wheel;
    EXPECT_FALSE(wheel.isSpinning());

    wheel.show();
    EXPECT_TRUE(wheel.isSpinning());

    wheel.hide();
    EXPECT_FALSE(wheel.isSpinning());
}

}  // namespace

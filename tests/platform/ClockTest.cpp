#include <gtest/gtest.h>

#include "platform/Clock.h"

TEST(Clock, UsesTheReplacementSourceUntilReset) {
    const QDateTime fixed(QDate(2024, 2, 29), QTime(12, 0));
    platform::Clock::setSourceForTesting([fixed] { return fixed; });
    EXPECT_EQ(platform::Clock::now(), fixed);

    platform::Clock::resetForTesting();
    EXPECT_LE(qAbs(platform::Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}

#include <gtest/gtest.h>

#include <stdexcept>

#include "kit/Timer.h"
#include "support/TestEnvironment.h"

using kit::Timer;

namespace {

TEST(Timer, OffWaitsUntilCodeStartsIt) {
    Timer timer(5, Timer::Mode::Off);
    EXPECT_EQ(timer.mode(), Timer::Mode::Off);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, SingleFiresOnceAndIsOffWhenItsHandlerRuns) {
    Timer timer(5, Timer::Mode::Single);
    int fired = 0;
    Timer::Mode modeInHandler = Timer::Mode::Single;
    QObject::connect(&timer, &Timer::Action, [&] {
        ++fired;
        modeInHandler = timer.mode();
    });

    ASSERT_TRUE(test::waitUntil([&] { return fired == 1; }));
    EXPECT_EQ(modeInHandler, Timer::Mode::Off);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, AHandlerMayStartItsSingleTimerAgain) {
    Timer timer(1, Timer::Mode::Single);
    int fired = 0;
    QObject::connect(&timer, &Timer::Action, [&] {
        if (++fired < 3) {
            timer.setMode(Timer::Mode::Single);
        }
    });

    EXPECT_TRUE(test::waitUntil([&] { return fired == 3; }));
    EXPECT_EQ(timer.mode(), Timer::Mode::Off);
}

TEST(Timer, MultipleFiresEveryPeriodUntilSwitchedOff) {
    Timer timer(2, Timer::Mode::Multiple);
    int fired = 0;
    QObject::connect(&timer, &Timer::Action, [&] { ++fired; });

    ASSERT_TRUE(test::waitUntil([&] { return fired >= 3; }));
    EXPECT_EQ(timer.mode(), Timer::Mode::Multiple);

    timer.setMode(Timer::Mode::Off);
    EXPECT_FALSE(timer.isActive());
}

TEST(Timer, StartingARunningTimerStartsItsPeriodAgain) {
    for (const Timer::Mode mode : {Timer::Mode::Single, Timer::Mode::Multiple}) {
        Timer timer(10000);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setMode(mode);
        ASSERT_TRUE(test::waitUntil([&] { return timer.remainingTime() < 9950; }));

        timer.setMode(mode);

        EXPECT_GT(timer.remainingTime(), 9980);
        EXPECT_EQ(timer.mode(), mode);
    }
}

TEST(Timer, AFailingHandlerDoesNotStopTheTimer) {
    Timer timer(1, Timer::Mode::Multiple);
    int fired = 0;
    QObject::connect(&timer, &Timer::Action, [&] {
        ++fired;
        throw std::runtime_error("handler failed");
    });

    EXPECT_TRUE(test::waitUntil([&] { return fired >= 2; }));
}

}  // namespace

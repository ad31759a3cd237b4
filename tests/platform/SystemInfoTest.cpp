#include <gtest/gtest.h>

#include "platform/SystemInfo.h"

using platform::SystemInfo;

TEST(SystemInfo, EmulatedVersionDefaultsTo15AndCanBeOverridden) {
    EXPECT_EQ(SystemInfo::osVersion(), QVersionNumber(15, 0));
    EXPECT_TRUE(SystemInfo::osVersionAtLeast(11));
    EXPECT_FALSE(SystemInfo::osVersionAtLeast(26));

    qputenv("VELLOTRIX_OS_VERSION", "10.15.7");
    EXPECT_EQ(SystemInfo::osVersion(), QVersionNumber(10, 15, 7));
    EXPECT_FALSE(SystemInfo::osVersionAtLeast(11));

    qputenv("VELLOTRIX_OS_VERSION", "not a version");
    EXPECT_EQ(SystemInfo::osVersion(), QVersionNumber(15, 0));
}

TEST(SystemInfo, ModelIdentifierOverrideWins) {
    qputenv("VELLOTRIX_MODEL_IDENTIFIER", "MacBookPro18,3");
    EXPECT_EQ(SystemInfo::modelIdentifier(), "MacBookPro18,3");
    qputenv("VELLOTRIX_MODEL_IDENTIFIER", "");
    EXPECT_EQ(SystemInfo::modelIdentifier(), "");
}

TEST(SystemInfo, ModelIdentifierShape) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"MacBookPro18,3", true}, {"Mac14,2", true},
        {"iMac21,1", true},       {"Standard PC (Q35)", false},
        {"MacBookPro18", false},  {"", false},
        {"18,3", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemInfo::looksLikeModelIdentifier(c.text), c.expected) << c.text;
    }
}

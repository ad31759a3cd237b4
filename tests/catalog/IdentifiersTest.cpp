#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "store/EditionFlag.h"
#include "store/GenerateUUID.h"

using namespace InfoWindowMethods;

namespace {

TEST(GenerateUUID, GivesThirtyTwoHexadecimalDigitsNewEveryCall) {
    const QRegularExpression shape("^[0-9A-Fa-f]{32}$");
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString identifier = VXGenerateUUID();
        EXPECT_TRUE(shape.match(identifier).hasMatch()) << identifier.toStdString();
        seen.insert(identifier);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST(EditionFlag, IsSetExactlyWhenTheBuildLabelHoldsTheLetterA) {
    const std::pair<const char*, bool> cases[] = {
        {"Build 1001", false}, {"Build 1001a", true}, {"A", true}, {"", false}, {"Bu1ld", false}};
    for (const auto& [label, expected] : cases) {
        VellotrixMAS = !expected;
        CheckVellotrixEdition(label);
        EXPECT_EQ(VellotrixMAS, expected) << label;
    }
}

TEST(EditionFlag, ThisBuildsLabelLeavesTheFlagFalse) {
    VellotrixMAS = true;
    CheckVellotrixEdition();
    EXPECT_FALSE(VellotrixMAS);
}

}  // namespace

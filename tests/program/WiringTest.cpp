#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "seams/NotBuiltYet.h"
#include "seams/Seams.h"
#include "specsheet/PageHandover.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

bool notBuiltYet(std::string_view name) {
    const auto& names = seams::notBuiltYet();
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Wiring, EverySlotIsSetExceptTheWindowsNotBuiltYet) {
    for (const seams::SeamBase* seam : seams::allSeams()) {
        if (notBuiltYet(seam->name())) {
            EXPECT_FALSE(seam->isSet())
                << seam->name() << " is connected: take it off the not-built-yet list";
        } else {
            EXPECT_TRUE(seam->isSet()) << seam->name() << " is not connected";
        }
    }
}

TEST(Wiring, TheNotBuiltYetListNamesOnlySlots) {
    const auto& seamList = seams::allSeams();
    for (std::string_view name : seams::notBuiltYet()) {
        EXPECT_TRUE(
            std::any_of(seamList.begin(), seamList.end(),
                        [name](const seams::SeamBase* seam) { return seam->name() == name; }))
            << name << " is no slot of the registry";
    }
}

TEST(Wiring, AnUnsetSlotSaysSoOnceAndGivesAnEmptyResult) {
    const seams::Seam<int(int)> slot("UnsetForTesting");
    testing::internal::CaptureStderr();

    EXPECT_EQ(slot(7), 0);
    EXPECT_EQ(slot(8), 0);

    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vellotrix: UnsetForTesting is not connected\n");
}

TEST(Wiring, ASetSlotPassesItsArgumentsAndResult) {
    seams::Seam<int(int)> slot("SetForTesting");
    slot = [](int value) { return value * 2; };
    testing::internal::CaptureStderr();

    EXPECT_EQ(slot(21), 42);

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Wiring, OpeningAModelWritesItsPage) {
    plist catalog(test::TestEnvironment::temporaryFolder() + "/catalog.plist");
    catalog.root()->AddArray("iMacs");
    catalog.root()->child("iMacs")->AppendDict();
    catalog.root()->child("iMacs")->index(0)->SetString("Introduction", "August 1998");
    appServices().database = &catalog;

    seams::registry().IWBuildModel("iMacs", 0, "General");
    appServices().database = nullptr;

    EXPECT_TRUE(specsheet::TakePageHandover().value_or(QString()).contains(
        "<th scope=\"row\" class=\"specDescription\">Introduced</th>"));
}

}  // namespace

#include <gtest/gtest.h>

#include "import/SerialNumberMatch.h"
#include "support/MemoryCatalog.h"

namespace {

class SerialNumberMatchTest : public testing::Test {
  protected:
    void addMac(const QString& category, const QString& uuid, const QString& modelCode) {
        catalog.addModel(category, {{"UUID", uuid}});
        catalog.indexEntry(uuid)->SetString("ModelCode", modelCode);
    }

    test::MemoryCatalog catalog;
};

TEST_F(SerialNumberMatchTest, MatchesTheModelCodeThatEndsTheSerial) {
    addMac("eMacs", "EMAC", "AQ6U XLVD");
    addMac("iMacs", "IMAC", "DHJF DHJQ Q6U");
    addMac("MacBookPros", "MBP", "Q6U MD6M");
    addMac("MacBookPros", "MBP2", "LVDM");
    catalog.addModel("iMacs", {{"UUID", "NO-INDEX"}});
    catalog.addModel("iPads", {{"UUID", "IPAD"}});
    catalog.indexEntry("IPAD")->SetString("ModelCode", "ZZZ");
    const QByteArray before = catalog.database()->toBytes() + catalog.search()->toBytes();
    const importing::SerialNumberMatcher matcher(catalog.database(), catalog.search());

    const struct {
        const char* serial;
        const char* model;
    } cases[] = {
        {"W8812345Q6U", "IMAC"},   // 11 characters: last three, whole codes only
        {"ABCDEFGHLVDM", "MBP2"},  // 12 characters: last four
        {"abcdefghlvdm", "MBP2"},  // letter case ignored
        {"XXXXXXXXMD6M", "MBP"},   // a later code of the model's list
        {"W88123456QU ", "9D04FDF5-2476-46DD-9F3A-240784EF482A"},  // the blank counts
        {"W8812345ZZZ", "9D04FDF5-2476-46DD-9F3A-240784EF482A"},   // not a Mac family
        {"Q6U", "9D04FDF5-2476-46DD-9F3A-240784EF482A"},           // other length
        {"", "9D04FDF5-2476-46DD-9F3A-240784EF482A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matcher.AddBySerialNumber(c.serial), c.model) << c.serial;
    }
    EXPECT_EQ(catalog.database()->toBytes() + catalog.search()->toBytes(), before);
}

TEST_F(SerialNumberMatchTest, TheModelsAreReadWhenTheMatcherIsMade) {
    const importing::SerialNumberMatcher matcher(catalog.database(), catalog.search());
    addMac("iMacs", "IMAC", "Q6U");
    EXPECT_EQ(matcher.AddBySerialNumber("W8812345Q6U"), "9D04FDF5-2476-46DD-9F3A-240784EF482A");
    EXPECT_EQ(importing::SerialNumberMatcher(nullptr, nullptr).AddBySerialNumber("W8812345Q6U"),
              "9D04FDF5-2476-46DD-9F3A-240784EF482A");
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>

#include "SheetFixture.h"
#include "compare/ComparisonLayouts.h"
#include "store/CatalogCategories.h"
#include "store/plistDict.h"

namespace {

// Records what a layout asks of the page: "# heading", "label | key" and "? key" for a
// content test, which finds the keys of `present`. `afterRow` runs after a row is recorded.
class TraceSheet : public compare::ComparisonSheet {
  public:
    mutable QStringList trace;
    QStringList present;
    std::function<void(const QString& label)> afterRow;

    void AnnounceHeading(const QString& heading) override { trace << "# " + heading; }
    void IWCWCreateEntry(const QString& label, const QString& key) override {
        trace << label + " | " + key;
        if (afterRow) {
            afterRow(label);
        }
    }
    bool IWCWCheckForContent(const QString& key) const override {
        trace << "? " + key;
        return present.contains(key);
    }
};

class ComparisonLayoutsTest : public sheettest::SheetFixture {
  protected:
    static QStringList traceOf(const QString& layoutKey, const QString& iconName = {}) {
        TraceSheet sheet;
        compare::WriteComparisonLayout(layoutKey, iconName, sheet);
        return sheet.trace;
    }
};

struct MacKeyCase {
    const char* layoutKey;
    QStringList shownHeadings;
    QStringList leftOutHeadings;
    bool climateRows;
};

TEST_F(ComparisonLayoutsTest, TheMacLayoutsSectionsFollowTheLayoutKeysSets) {
    const std::vector<MacKeyCase> cases = {
        {"MacBookPros", {"Keyboard and Trackpad", "Sensors", "Media"}, {"Peripherals"}, false},
        {"macbookpros", {"Keyboard and Trackpad", "Sensors"}, {"Peripherals"}, false},
        {"PowerBooks", {"Keyboard and Trackpad"}, {"Peripherals", "Sensors"}, false},
        {"iMacs", {"Peripherals", "Environmental"}, {"Keyboard and Trackpad", "Sensors"}, false},
        {"Macminis", {"Peripherals"}, {"Keyboard and Trackpad", "Sensors"}, true},
        {"MacStudios", {"Peripherals"}, {"Keyboard and Trackpad"}, true},
        {"Xserves",
         {"Media", "Firmware", "Display"},
         {"Keyboard and Trackpad", "Peripherals"},
         false},
        {"AppleSeries",
         {"Overview", "Memory", "Power"},
         {"Media", "Firmware", "Display", "Environmental", "Keyboard and Trackpad", "Peripherals",
          "Sensors"},
         false},
    };
    for (const MacKeyCase& c : cases) {
        SCOPED_TRACE(c.layoutKey);
        const QStringList trace = traceOf(c.layoutKey);
        const QStringList headings = sheettest::headingsOf(trace);
        for (const QString& heading : c.shownHeadings) {
            EXPECT_TRUE(headings.contains(heading)) << heading.toStdString();
        }
        for (const QString& heading : c.leftOutHeadings) {
            EXPECT_FALSE(headings.contains(heading)) << heading.toStdString();
        }
        EXPECT_EQ(trace.contains("Operating Temperature | OpTempUS"), c.climateRows);
    }
}

TEST_F(ComparisonLayoutsTest, TheCompactDesktopsClimateRowsCloseTheEnvironmentalSection) {
    EXPECT_EQ(sheettest::sectionOf(traceOf("Macminis"), "Environmental"),
              QStringList({"# Environmental", "Acoustical Performance | AcousticalPerformance",
                           "Power Consumption | PowerConsumption", "ENERGY STAR | ENERGYSTAR",
                           "EPEAT | EPEAT", "Operating Temperature | OpTempUS",
                           "Nonoperating Temperature | NonOpTempUS", "Relative Humidity | Humidity",
                           "Maximum Operating Altitude | AltitudeUS"}));
}

TEST_F(ComparisonLayoutsTest, TheIPodTouchIconAddsMemoryAndGraphics) {
    const QStringList touchOnly = {"# Memory", "Built-in Memory | RAMLogicBoard", "# Graphics",
                                   "Graphics Card | GraphicsCard",
                                   "Graphics Cores | GraphicsCores"};
    for (const char* icon : {"iPod touch 4th gen.png", "ipod TOUCH.png"}) {
        const QStringList trace = traceOf("iPods", icon);
        const qsizetype memory = trace.indexOf("# Memory");
        ASSERT_GT(memory, 0) << icon;
        EXPECT_EQ(trace.mid(memory, 5), touchOnly);
        EXPECT_EQ(trace[memory - 1], "Cache | Cache");
        EXPECT_EQ(trace[memory + 5], "# Connections");
    }
    const QStringList nano = traceOf("iPods", "iPod nano.png");
    EXPECT_FALSE(nano.contains("# Memory"));
    EXPECT_FALSE(nano.contains("# Graphics"));
}

struct SoftwareCase {
    const char* name;
    QStringList present;
    QStringList headings;
};

TEST_F(ComparisonLayoutsTest, EachSoftwareContentTestGatesItsWholeBlock) {
    const std::vector<SoftwareCase> cases = {
        {"none", {"PhotoFormats", "AppArchitectureSupport"}, {"Overview", "Versions"}},
        {"architecture",
         {"ProcessorArchitectureSupport"},
         {"Overview", "Architecture", "Versions"}},
        {"services", {"AppleShareServices"}, {"Overview", "Services", "Versions"}},
        {"software", {"AppArchitecture"}, {"Overview", "Software", "Versions"}},
    };
    for (const SoftwareCase& c : cases) {
        SCOPED_TRACE(c.name);
        TraceSheet sheet;
        sheet.present = c.present;
        compare::WriteComparisonLayout("MacOSX", {}, sheet);
        EXPECT_EQ(sheettest::headingsOf(sheet.trace), c.headings);
        QStringList tests;
        for (const QString& line : sheet.trace) {
            if (line.startsWith("? ")) {
                tests << line;
            }
        }
        EXPECT_EQ(tests, QStringList({"? ProcessorArchitectureSupport", "? AppleShareServices",
                                      "? AppArchitecture"}));
        EXPECT_EQ(sheet.trace.contains("Photo Formats | PhotoFormats"),
                  c.present.contains("AppArchitecture"));
        EXPECT_EQ(sheet.trace.contains("Application Support | AppArchitectureSupport"),
                  c.present.contains("ProcessorArchitectureSupport"));
    }
    const QStringList services = sheettest::sectionOf(
        [] {
            TraceSheet sheet;
            sheet.present = {"AppleShareServices"};
            compare::WriteComparisonLayout("AppleServerSoftware", {}, sheet);
            return sheet.trace;
        }(),
        "Services");
    EXPECT_EQ(services.mid(0, 3),
              QStringList({"# Services", "Services | AppleShareServices",
                           "Maximum Users and Groups | AppleShareMaxUsersGroups"}));
}

TEST_F(ComparisonLayoutsTest, TheUnitsSettingChoosesTheKeysAndMissingIsStoredAsUS) {
    struct UnitsCase {
        const char* units;
        const char* weightKey;
        const char* altitudeKey;
    };
    for (const UnitsCase& c : {UnitsCase{"US", "DimensionsUS", "AltitudeUS"},
                               UnitsCase{"us", "DimensionsUS", "AltitudeUS"},
                               UnitsCase{"ME", "DimensionsMetric", "AltitudeMetric"},
                               UnitsCase{nullptr, "DimensionsUS", "AltitudeUS"}}) {
        SCOPED_TRACE(c.units ? c.units : "missing");
        if (preferences()->Exists("Units")) {
            preferences()->Remove("Units");
        }
        if (c.units != nullptr) {
            preferences()->SetString("Units", c.units);
        }
        const QStringList trace = traceOf("Phones");
        EXPECT_TRUE(trace.contains(QString("Weight and Dimensions | ") + c.weightKey));
        EXPECT_TRUE(trace.contains(QString("Maximum Operating Altitude | ") + c.altitudeKey));
        EXPECT_TRUE(trace.contains("Display Size | DisplaySizeUS"));
        EXPECT_TRUE(trace.contains("Relative Humidity | Humidity"));
        EXPECT_EQ(preferences()->GetString("Units"), c.units ? c.units : "US");
    }
}

TEST_F(ComparisonLayoutsTest, EachRunOfUnitRowsReadsTheSettingOnce) {
    preferences()->SetString("Units", "US");
    TraceSheet sheet;
    sheet.afterRow = [this](const QString& label) {
        if (label == "Weight and Dimensions") {
            preferences()->SetString("Units", "ME");
        } else if (label == "Operating Temperature") {
            preferences()->SetString("Units", "US");
        }
    };
    compare::WriteComparisonLayout("Phones", {}, sheet);

    EXPECT_TRUE(sheet.trace.contains("Weight and Dimensions | DimensionsUS"));
    EXPECT_EQ(sheettest::sectionOf(sheet.trace, "Environmental"),
              QStringList({"# Environmental", "Operating Temperature | OpTempMetric",
                           "Nonoperating Temperature | NonOpTempMetric",
                           "Water Temperature | WaterTempMetric", "Relative Humidity | Humidity",
                           "Maximum Operating Altitude | AltitudeMetric",
                           "Water Resistance | WaterResistance"}));
}

TEST_F(ComparisonLayoutsTest, ThePriceKeyIsAskedJustBeforeItsRow) {
    preferences()->SetString("Currency", "XYZ");
    EXPECT_TRUE(traceOf("Printers").contains("Initial Price | "));

    TraceSheet sheet;
    sheet.afterRow = [this](const QString& label) {
        if (label == "Order Number") {
            preferences()->SetString("Currency", "gbp");
        }
    };
    compare::WriteComparisonLayout("Printers", {}, sheet);
    EXPECT_TRUE(sheet.trace.contains("Initial Price | PurchasePriceGBP"));
}

TEST_F(ComparisonLayoutsTest, EveryCatalogKeyHasALayoutThatOpensWithOverview) {
    InfoWindowMethods::VXLoadAllCategories();
    ASSERT_EQ(InfoWindowMethods::VXGlobalCategoryList.size(), 50);
    for (const QString& key : InfoWindowMethods::VXGlobalCategoryList) {
        EXPECT_EQ(traceOf(key.toUpper()).value(0), "# Overview") << key.toStdString();
    }
    EXPECT_EQ(traceOf("MiceandKeyboards"), traceOf("MiceAndKeyboards"));
    EXPECT_TRUE(traceOf("").isEmpty());
    EXPECT_TRUE(traceOf("Toasters").isEmpty());
}

}  // namespace

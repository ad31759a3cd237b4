#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "store/plistDict.h"

namespace {

using sheettest::headingsOf;
using sheettest::traceOf;

using SoftwarePagesTest = sheettest::SheetFixture;

TEST_F(SoftwarePagesTest, TemplateSectionByTheWholeTemplateName) {
    struct Case {
        const char* templateFile;
        QStringList headings;
    };
    const QStringList overviewAndVersions = {"Overview", "Versions"};
    const Case cases[] = {
        {"spectemplate-software-appleshare.xml", {"Overview", "Services", "Versions"}},
        {"spectemplate-software-macos-server.xml",
         {"Overview", "Services", "Architecture", "Versions"}},
        {"spectemplate-software-macos.xml", {"Overview", "Architecture", "Versions"}},
        {"spectemplate-software-proapps.xml", {"Overview", "Software", "Versions"}},
        {"SPECTEMPLATE-Software-MacOS.XML", {"Overview", "Architecture", "Versions"}},
        {"old-spectemplate-software-macos.xml", overviewAndVersions},
        {"spectemplate-software-macos.xml.bak", overviewAndVersions},
        {"spectemplate-mac.xml", overviewAndVersions},
        {"", overviewAndVersions},
    };
    qint64 index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateFile);
        addModel("ProApps", {{"TemplateFile", c.templateFile}});
        EXPECT_EQ(headingsOf(traceOf("ProApps", index++, "General")), c.headings);
    }
    addModel("MacOS", {});
    EXPECT_EQ(headingsOf(traceOf("MacOS", 0, "General")), overviewAndVersions);
}

TEST_F(SoftwarePagesTest, ServerTemplateRowsInOrder) {
    addModel("AppleServerSoftware", {{"TemplateFile", "spectemplate-software-macos-server.xml"}});
    const QStringList trace = traceOf("AppleServerSoftware", 0, "General");
    EXPECT_EQ(trace.mid(trace.indexOf("# Services")),
              QStringList({"# Services", "Services | AppleShareServices",
                           "Maximum Users and Groups | AppleShareMaxUsersGroups", "# Architecture",
                           "Processor Support | ProcessorArchitectureSupport",
                           "Application Support | AppArchitectureSupport", "# Versions",
                           "VersionsTable | MacOSVersions"}));
    EXPECT_EQ(
        trace.mid(0, 9),
        QStringList({"# Overview", "Introduced | Introduction", "Model Number | FamilyNumber",
                     "Initial Price | PurchasePriceUSD", "System Requirements | SystemRequirements",
                     "Supported Devices | SupportedDevices", "Order Number | OrderNumber",
                     "Distribution | MacOSMedia", "More Info | OSUpdateInfo"}));
}

TEST_F(SoftwarePagesTest, AUXVersionsArePlainRowUnderTheLastHeading) {
    addModel("AUX", {});
    addModel("aux", {{"TemplateFile", "spectemplate-software-macos.xml"}});
    const QStringList plain = traceOf("AUX", 0, "General");
    EXPECT_EQ(headingsOf(plain), QStringList({"Overview"}));
    EXPECT_EQ(plain.last(), "Versions | MacOSVersions");
    EXPECT_EQ(plain[plain.size() - 2], "More Info | OSUpdateInfo");
    const QStringList withTemplate = traceOf("AUX", 1, "General");
    EXPECT_EQ(headingsOf(withTemplate), QStringList({"Overview", "Architecture"}));
    EXPECT_EQ(withTemplate.last(), "Versions | MacOSVersions");
}

TEST_F(SoftwarePagesTest, OnlyGeneralAndHistory) {
    addModel("iOS", {{"UUID", "U"}});
    for (const char* caption : {"Connections", "Software", "Chip and Memory", "Versions"}) {
        EXPECT_TRUE(traceOf("iOS", 0, caption).isEmpty()) << caption;
    }
    EXPECT_FALSE(traceOf("iOS", 0, "general").isEmpty());
    EXPECT_FALSE(traceOf("iOS", 0, "HISTORY").isEmpty());
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>

#include "app/AppCoreFixture.h"
#include "app/AppleEvent.h"
#include "app/WindowKinds.h"
#include "kit/WindowList.h"
#include "platform/Folders.h"

namespace {

using app::AppleEvent;

const QString kIMac2012 = QStringLiteral("6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C01");
const QString kIMac2023 = QStringLiteral("6A1F3C20-4B7E-4D2A-9C11-0E5F7A8B9C02");
const QString kOpensIMac2012 = QStringLiteral("IWBuildModel iMacs 0 General");
const QString kOpensIMac2023 = QStringLiteral("IWBuildModel iMacs 1 General");

class AppleEventsTest : public test::AppCoreTest {
  protected:
    bool send(const QString& eventClass, const QString& eventID,
              const QHash<QString, QString>& parameters = {}) {
        const AppleEvent event{eventClass, eventID, parameters};
        return app().Event_HandleAppleEvent(event, eventClass, eventID);
    }
    bool getURL(const QString& url) { return send("GURL", "GURL", {{"----", url}}); }
    bool reopen() { return send("aevt", "rapp"); }

    QStringList pagesBuilt() const { return requests_.calls.filter("IWBuildModel"); }
};

struct LinkCase {
    const char* name;
    QString url;
    bool handled;
    QStringList opens;
};

class LinkTest : public AppleEventsTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, IsHandledAndOpensAsTheSchemeAndLengthSay) {
    openPreferences();
    loadCatalog();

    EXPECT_EQ(getURL(GetParam().url), GetParam().handled);
    EXPECT_EQ(pagesBuilt(), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    testing::Values(
        LinkCase{"UUID48Characters", "vellotrix://" + kIMac2012, true, {kOpensIMac2012}},
        LinkCase{"CapitalLetters", ("vellotrix://" + kIMac2012).toUpper(), true, {kOpensIMac2012}},
        LinkCase{"SmallLetters", ("vellotrix://" + kIMac2023).toLower(), true, {kOpensIMac2023}},
        LinkCase{"MixedCaseScheme", "VelloTrix://" + kIMac2023, true, {kOpensIMac2023}},
        LinkCase{"Length49IsAccepted", "vellotrix://" + kIMac2012 + "0", true, {}},
        LinkCase{"Length50IsRefused", "vellotrix://" + kIMac2012 + "00", false, {}},
        LinkCase{"WithoutSlashesMatchesNoModel", "vellotrix:" + kIMac2012, true, {}},
        LinkCase{"UnknownModel", "vellotrix://00000000-0000-0000-0000-000000000000", true, {}},
        LinkCase{"OtherScheme", "https://" + kIMac2012, false, {}},
        LinkCase{"NoScheme", kIMac2012, false, {}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

TEST_F(AppleEventsTest, TwoEarlyLinksOpenOnlyTheSecondOnceTheCatalogIsReady) {
    openPreferences();

    EXPECT_TRUE(getURL("vellotrix://" + kIMac2012));
    EXPECT_TRUE(getURL("vellotrix://" + kIMac2023));
    EXPECT_EQ(app().ScriptType, 2);
    EXPECT_TRUE(pagesBuilt().isEmpty());

    loadCatalog();
    app().CheckScript();
    app().CheckScript();

    EXPECT_EQ(pagesBuilt(), QStringList{kOpensIMac2023});
    EXPECT_EQ(app().ScriptType, 0);
    EXPECT_EQ(app().ScriptModel, kIMac2023);
}

TEST_F(AppleEventsTest, OpenModelOfAnyClassOpensByNameOrWaitsForTheCatalog) {
    openPreferences();
    const QHash<QString, QString> name{{"name", "imac (fixture, 24-inch, 2023)"}};

    EXPECT_TRUE(send("VLTX", "opmw", name));
    EXPECT_EQ(app().ScriptType, 1);
    loadCatalog();
    EXPECT_TRUE(send("abcd", "OPMW", name));

    EXPECT_EQ(pagesBuilt(), QStringList{kOpensIMac2023});
    requests_.calls.clear();
    app().CheckScript();
    EXPECT_TRUE(pagesBuilt().isEmpty()) << "the open window comes forward";
    EXPECT_EQ(app().ScriptType, 0);
}

TEST_F(AppleEventsTest, WithoutThePreferencesFileNothingIsHandled) {
    openPreferences();
    loadCatalog();
    QFile::remove(platform::Folders::preferencesFile());

    EXPECT_FALSE(getURL("vellotrix://" + kIMac2012));
    EXPECT_FALSE(reopen());
    EXPECT_FALSE(send("VLTX", "opmw", {{"name", "iMac (Fixture, 2012)"}}));
    EXPECT_EQ(app().ScriptType, 0);
    EXPECT_TRUE(requests_.calls.isEmpty());
    EXPECT_FALSE(app().CheckIfMainWindowIsOpen());
}

TEST_F(AppleEventsTest, OtherEventsAreNotHandled) {
    openPreferences();

    EXPECT_FALSE(send("aevt", "odoc"));
    EXPECT_FALSE(send("aevt", "quit"));
}

TEST_F(AppleEventsTest, ReopenWhileTheCatalogLoadsIsHandledAndDoesNothing) {
    openPreferences();

    EXPECT_TRUE(reopen());

    EXPECT_TRUE(kit::WindowList::windows().isEmpty());
}

TEST_F(AppleEventsTest, ReopenWithNoWindowShowsTheMainWindow) {
    openPreferences();
    loadCatalog();

    EXPECT_TRUE(reopen());

    EXPECT_TRUE(app().CheckIfMainWindowIsOpen());
}

TEST_F(AppleEventsTest, ReopenRestoresTheMinimisedMainWindowWhenItIsTheOnlyWindow) {
    openPreferences();
    loadCatalog();
    kit::Window* main = openWindow("Vellotrix");
    main->showMinimized();

    EXPECT_TRUE(reopen());

    EXPECT_FALSE(main->isMinimized());
}

TEST_F(AppleEventsTest, ReopenLeavesAMinimisedModelWindowThatIsTheOnlyWindow) {
    openPreferences();
    loadCatalog();
    kit::Window* model = openWindow("iMac (Fixture, 2012)", app::kModelWindowMarker);
    model->showMinimized();

    EXPECT_TRUE(reopen());

    EXPECT_TRUE(model->isMinimized());
    EXPECT_FALSE(app().CheckIfMainWindowIsOpen());
}

TEST_F(AppleEventsTest, ReopenWithSeveralWindowsRestoresTheFrontmostOnly) {
    openPreferences();
    loadCatalog();
    kit::Window* back = openWindow("Back");
    kit::Window* front = openWindow("Front");
    back->showMinimized();
    front->showMinimized();

    EXPECT_TRUE(reopen());

    EXPECT_FALSE(front->isMinimized());
    EXPECT_TRUE(back->isMinimized());
}

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    std::vector<AppleEvent> events;
};

class LaunchArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(LaunchArgumentsTest, StandForTheirEvents) {
    const std::vector<AppleEvent> events = app::AppleEventsFromArguments(GetParam().arguments);

    ASSERT_EQ(events.size(), GetParam().events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].eventClass, GetParam().events[i].eventClass);
        EXPECT_EQ(events[i].eventID, GetParam().events[i].eventID);
        EXPECT_EQ(events[i].parameters, GetParam().events[i].parameters);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LaunchArgumentsTest,
    testing::Values(
        ArgumentsCase{"NoneIsReopen", {}, {{"aevt", "rapp", {}}}},
        ArgumentsCase{"Link", {"vellotrix://X"}, {{"GURL", "GURL", {{"----", "vellotrix://X"}}}}},
        ArgumentsCase{
            "OpenModel", {"--open-model", "iMac G3"}, {{"VLTX", "opmw", {{"name", "iMac G3"}}}}},
        ArgumentsCase{"OpenModelWithoutName", {"--open-model"}, {}},
        ArgumentsCase{"TwoLinks",
                      {"vellotrix://A", "vellotrix://B"},
                      {{"GURL", "GURL", {{"----", "vellotrix://A"}}},
                       {"GURL", "GURL", {{"----", "vellotrix://B"}}}}}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

}  // namespace

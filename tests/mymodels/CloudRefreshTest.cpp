#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CloudFixture.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"

namespace {

using test::CloudTest;

const QString kLocal = "00000000000000000000000000000000";
const QString kOpened = "11111111111111111111111111111111";
const QString kNewer = "22222222222222222222222222222222";

const QStringList kQuietTick{"wheel shown", "wheel hidden"};
const QStringList kReloadTick{"wheel shown", "reselect", "wheel hidden"};

QDateTime openedTime() {
    return *VXUserData::MyModelsModificationDate;
}

void replaceCloudDocument(CloudTest& test, const QDateTime& modified) {
    CloudTest::writeCollection(test.cloudFile(), {kNewer});
    CloudTest::setModified(test.cloudFile(), modified);
}

// What happens between the switch and the tick, and how the tick must end.
struct TickCase {
    const char* name;
    void (*change)(CloudTest& test);
    QStringList events;
    QStringList collection;
    bool staysInICloud;
    size_t setAside;  // unreadable files set aside, with the user told
};

void PrintTo(const TickCase& c, std::ostream* out) {
    *out << c.name;
}

const TickCase kTickCases[] = {
    {"Unchanged", [](CloudTest&) {}, kQuietTick, {kOpened}, true, 0},
    {"Newer",
     [](CloudTest& test) { replaceCloudDocument(test, openedTime().addMSecs(10)); },
     kReloadTick,
     {kNewer},
     true,
     0},
    {"SameTime",
     [](CloudTest& test) { replaceCloudDocument(test, openedTime()); },
     kQuietTick,
     {kOpened},
     true,
     0},
    {"EarlierTime",
     [](CloudTest& test) { replaceCloudDocument(test, openedTime().addSecs(-60)); },
     kQuietTick,
     {kOpened},
     true,
     0},
    {"Deleted",
     [](CloudTest& test) { QFile::remove(test.cloudFile()); },
     kQuietTick,
     {kOpened},
     true,
     0},
    {"OwnSave",
     [](CloudTest& test) {
         test.createPreferencesFile();
         VXUserData::MyModels->root()->child("MyModels")->AppendDict();
         ASSERT_EQ(VXUserData::SaveUserDataModels(), VXUserData::SaveResult::Saved);
     },
     kQuietTick,
     {kOpened, ""},
     true,
     0},
    {"SignedOut",
     [](CloudTest& test) { test.cloud.signedIn = false; },
     {"stop", "AWiCloudNotAvailableError"},
     {kLocal},
     false,
     0},
    {"ContainerGone",
     [](CloudTest& test) { QDir(test.container()).removeRecursively(); },
     {"wheel shown", "stop", "AWiCloudFolderNotAvailable", "wheel hidden"},
     {kLocal},
     false,
     0},
    {"UnreadableNewerFile",
     [](CloudTest& test) {
         QFile file(test.cloudFile());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("not a property list");
         file.close();
         CloudTest::setModified(test.cloudFile(), openedTime().addSecs(5));
     },
     kQuietTick,
     {kOpened},
     true,
     1},
};

class CloudTick : public CloudTest, public testing::WithParamInterface<TickCase> {
  protected:
    void SetUp() override {
        CloudTest::SetUp();
        writeCollection(appFile("models.db"), {kLocal});
        writeCollection(cloudFile(), {kOpened});
        prefs->root()->SetBoolean("DisableBackupiCloud", true);
        prefs->root()->SetBoolean("UseiCloudUserData", true);
        VXCloud::LoadCloudUserData();
        events.clear();
    }
};

TEST_P(CloudTick, EndsAsExpected) {
    const TickCase& c = GetParam();
    c.change(*this);

    VXCloud::RefreshCloudUserData();

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(collectionUUIDs(), c.collection);
    EXPECT_EQ(VXUserData::MyModels->savePath(),
              c.staysInICloud ? cloudFile() : appFile("models.db"));
    EXPECT_EQ(useiCloud(), c.staysInICloud);
    EXPECT_EQ(alerts.size(), c.setAside);

    events.clear();
    if (c.staysInICloud) {
        VXCloud::RefreshCloudUserData();
        EXPECT_EQ(events, kQuietTick) << "a second tick finds nothing newer";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudTick, testing::ValuesIn(kTickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudTick, AReloadKeepsTheAnnotationKeys) {
    writeCollection(cloudFile(), {kNewer}, {"ModelData", "SmartCategories"});
    setModified(cloudFile(), openedTime().addSecs(1));

    VXCloud::RefreshCloudUserData();

    EXPECT_TRUE(VXUserData::MyModels->root()->Exists("ModelData"));
    EXPECT_TRUE(VXUserData::MyModels->root()->Exists("SmartCategories"));
}

TEST_F(CloudTick, AFileWithNoRecordedTimeCountsAsNewer) {
    VXUserData::MyModelsModificationDate.reset();

    VXCloud::RefreshCloudUserData();

    EXPECT_EQ(events, kReloadTick);
}

TEST_F(CloudTick, NoTickReplacesTheCollectionWhilePaused) {
    replaceCloudDocument(*this, openedTime().addSecs(1));
    {
        VXCloud::RefreshPause pause;
        VXUserData::MyModels->root()->child("MyModels")->AppendDict();
        VXCloud::RefreshCloudUserData();
        EXPECT_TRUE(events.isEmpty());
        EXPECT_EQ(collectionUUIDs(), (QStringList{kOpened, ""}));
    }
    VXCloud::RefreshCloudUserData();
    EXPECT_EQ(collectionUUIDs(), QStringList{kNewer});
}

}  // namespace

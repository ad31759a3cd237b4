#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CloudFixture.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"

namespace {

using test::CloudTest;

const QString kLocalA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const QString kCloudD = "dddddddddddddddddddddddddddddddd";

// The documents before the switch and the collection it must open.
struct SwitchCase {
    const char* name;
    bool localExists;
    bool cloudExists;
    QStringList cloudRootKeys;  // further root keys of the iCloud document
    QStringList collection;
    bool seeded;  // the iCloud document appears as a copy of the local one
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

const SwitchCase kSwitchCases[] = {
    {"FirstSwitchSeedsTheCopy", true, false, {}, {kLocalA}, true},
    {"ExistingCloudDocumentIsKept", true, true, {}, {kCloudD}, false},
    {"NeitherExists", false, false, {}, {}, false},
    {"AnnotationKeysAreStripped", false, true, {"ModelData", "SmartCategories"}, {kCloudD}, false},
};

class CloudSwitch : public CloudTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(CloudSwitch, OpensTheICloudDocument) {
    const SwitchCase& c = GetParam();
    if (c.localExists) {
        writeCollection(appFile("models.db"), {kLocalA});
    }
    if (c.cloudExists) {
        writeCollection(cloudFile(), {kCloudD}, c.cloudRootKeys);
    }
    const QByteArray localBefore = fileBytes(appFile("models.db"));
    const QByteArray cloudBefore = fileBytes(cloudFile());
    prefs->root()->SetBoolean("UseiCloudUserData", true);

    VXCloud::LoadCloudUserData();

    EXPECT_EQ(VXUserData::MyModels->savePath(), cloudFile());
    EXPECT_EQ(collectionUUIDs(), c.collection);
    EXPECT_FALSE(VXUserData::MyModels->root()->Exists("ModelData"));
    EXPECT_FALSE(VXUserData::MyModels->root()->Exists("SmartCategories"));
    EXPECT_EQ(fileBytes(appFile("models.db")), localBefore);
    EXPECT_EQ(fileBytes(cloudFile()), c.seeded ? localBefore : cloudBefore);
    EXPECT_EQ(QFileInfo::exists(cloudFile()), c.localExists || c.cloudExists);
    EXPECT_EQ(VXUserData::MyModelsModificationDate.has_value(), QFileInfo::exists(cloudFile()));
    EXPECT_EQ(events, (QStringList{"wheel shown", "wheel hidden"}));
    EXPECT_TRUE(useiCloud());
    EXPECT_TRUE(alerts.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudSwitch, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudTest, ADocumentWithoutACollectionGetsAnEmptyOne) {
    QDir().mkpath(container() + "/Documents");
    QFile file(cloudFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "</dict>\n</plist>\n");
    file.close();

    VXCloud::LoadCloudUserData();

    EXPECT_TRUE(VXUserData::MyModels->root()->Exists("MyModels"));
    EXPECT_TRUE(collectionUUIDs().isEmpty());
}

TEST_F(CloudTest, TheBackupCheckFollowsTheLoadUnlessDisabled) {
    prefs->root()->SetBoolean("DisableBackupiCloud", true);
    VXCloud::LoadCloudUserData();
    EXPECT_FALSE(prefs->root()->Exists("LastiCloudBackup"));

    prefs->root()->SetBoolean("DisableBackupiCloud", false);
    VXCloud::LoadCloudUserData();
    EXPECT_TRUE(prefs->root()->Exists("LastiCloudBackup"));
}

TEST_F(CloudTest, SignedOutTheSwitchDoesNothing) {
    cloud.signedIn = false;
    prefs->root()->SetBoolean("UseiCloudUserData", true);

    VXCloud::LoadCloudUserData();

    EXPECT_EQ(VXUserData::MyModels, nullptr);
    EXPECT_EQ(cloud.containerRequests, 0);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(useiCloud());
}

// Where the container cannot be used: one alert, and the local collection with the
// refresh stopped, the setting off and the wheel hidden.
enum class Breakage { NoContainer, ContainerFolderMissing, DocumentsCannotBeCreated };

class CloudSwitchFallBackTest : public CloudTest, public testing::WithParamInterface<Breakage> {
  protected:
    void breakContainer(Breakage breakage) {
        switch (breakage) {
            case Breakage::NoContainer:
                cloud.container.reset();
                break;
            case Breakage::ContainerFolderMissing:
                QDir(container()).removeRecursively();
                break;
            case Breakage::DocumentsCannotBeCreated:
                QFile blocker(container() + "/Documents");  // a file where the folder goes
                ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
                break;
        }
    }
};

TEST_P(CloudSwitchFallBackTest, OpensTheLocalCollection) {
    install("models.db", "models.db");
    prefs->root()->SetBoolean("UseiCloudUserData", true);
    breakContainer(GetParam());

    VXCloud::LoadCloudUserData();

    EXPECT_EQ(events,
              (QStringList{"wheel shown", "stop", "AWiCloudFolderNotAvailable", "wheel hidden"}));
    EXPECT_FALSE(useiCloud());
    EXPECT_EQ(VXUserData::MyModels->savePath(), appFile("models.db"));
    EXPECT_EQ(collectionUUIDs().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudSwitchFallBackTest,
                         testing::Values(Breakage::NoContainer, Breakage::ContainerFolderMissing,
                                         Breakage::DocumentsCannotBeCreated));

}  // namespace

#include <gtest/gtest.h>

#include <QDir>

#include "platform/CloudDrive.h"
#include "platform/CloudDriveDouble.h"
#include "platform/Folders.h"
#include "support/TestEnvironment.h"

using platform::CloudDrive;
using platform::FolderCloudDrive;

namespace {

const QString kContainer = "iCloud.org.vellotrix.Vellotrix";

TEST(CloudDrive, IsSignedInWhileItsRootFolderExists) {
    const QString root = test::TestEnvironment::home() + "/.local/share/CloudDrive";
    const FolderCloudDrive drive;
    EXPECT_EQ(FolderCloudDrive::rootFolder(), root);
    EXPECT_FALSE(drive.ubiquityIdentityToken());
    EXPECT_FALSE(drive.ubiquityContainerFolder(QString()));

    ASSERT_TRUE(QDir().mkpath(root));
    EXPECT_TRUE(drive.ubiquityIdentityToken());
    EXPECT_EQ(drive.ubiquityContainerFolder(QString()), root + '/' + kContainer);
    EXPECT_EQ(drive.ubiquityContainerFolder("iCloud.other"), root + "/iCloud.other");
    EXPECT_FALSE(QDir(root + '/' + kContainer).exists());
}

TEST(CloudDrive, RootFolderCanBePointedElsewhere) {
    const QString synced = test::TestEnvironment::temporaryFolder() + "/Synced/";
    ASSERT_TRUE(QDir().mkpath(synced));
    qputenv("VELLOTRIX_CLOUD_DRIVE", synced.toUtf8());
    EXPECT_EQ(FolderCloudDrive().ubiquityContainerFolder(QString()),
              QDir::cleanPath(synced) + '/' + kContainer);
    qunsetenv("VELLOTRIX_CLOUD_DRIVE");
}

TEST(CloudDrive, ADoubleAnswersInPlaceOfTheFolders) {
    platform::CloudDriveDouble drive;
    drive.signedIn = true;
    drive.container = "/elsewhere/container";
    CloudDrive::setCurrentForTesting(&drive);
    EXPECT_TRUE(CloudDrive::current().ubiquityIdentityToken());
    EXPECT_EQ(CloudDrive::current().ubiquityContainerFolder(QString()), "/elsewhere/container");
    EXPECT_EQ(drive.containerRequests, 1);

    CloudDrive::setCurrentForTesting(nullptr);
    EXPECT_FALSE(CloudDrive::current().ubiquityIdentityToken());
}

}  // namespace

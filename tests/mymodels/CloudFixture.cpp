#include "CloudFixture.h"

#include <QDir>
#include <QFile>

#include "seams/Seams.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace test {

void CloudTest::SetUp() {
    UserDataTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(container()));
    cloud.signedIn = true;
    cloud.container = container();
    seams::Registry& registry = seams::registry();
    registry.iCloudProgressWheel = [this](bool shown) {
        events << (shown ? "wheel shown" : "wheel hidden");
    };
    registry.stopMyModelsCloudRefresh = [this] { events << "stop"; };
    registry.reselectMainWindowLists = [this] { events << "reselect"; };
    registry.AWiCloudFolderNotAvailable = [this] { events << "AWiCloudFolderNotAvailable"; };
    registry.AWiCloudNotAvailableError = [this] { events << "AWiCloudNotAvailableError"; };
}

QString CloudTest::container() const {
    return QDir(TestEnvironment::temporaryFolder()).filePath("CloudDrive/container");
}

QString CloudTest::cloudFile() const {
    return container() + "/Documents/models.db";
}

void CloudTest::writeCollection(const QString& file, const QStringList& uuids,
                                const QStringList& extraRootKeys) {
    QDir().mkpath(QFileInfo(file).path());
    auto document = plist::New(file);
    plistDict* root = document->root();
    root->AddArray("MyModels");
    plistDict* entries = root->child("MyModels");
    for (const QString& uuid : uuids) {
        entries->AppendDict();
        entries->index(entries->count() - 1)->SetString("UUID", uuid);
    }
    for (const QString& key : extraRootKeys) {
        root->child(key)->SetString("Kept", "yes");
    }
    ASSERT_TRUE(document->Save());
}

void CloudTest::setModified(const QString& file, const QDateTime& when) {
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace test

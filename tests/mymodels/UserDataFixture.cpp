#include "UserDataFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "mymodels/UserDataHost.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "support/TestEnvironment.h"

namespace test {

void UserDataTest::SetUp() {
    QDir().mkpath(platform::Folders::applicationFolder());
    QDir().mkpath(platform::Folders::preferencesFolder());
    prefs = std::make_unique<plist>(platform::Folders::preferencesFile());
    appServices().prefs = prefs.get();
    platform::CloudDrive::setCurrentForTesting(&cloud);

    mymodels::userDataHost() = mymodels::UserDataHost{};
    seams::registry().alertUnreadableFile = [this](const QString& file, const QString& setAsideAs) {
        alerts.emplace_back(file, setAsideAs);
    };
    VXUserData::MyModels.reset();
    VXUserData::DeleteSelectedUUIDs.reset();
}

void UserDataTest::TearDown() {
    mymodels::userDataHost() = mymodels::UserDataHost{};
    seams::clearAllSeams();
    VXUserData::MyModels.reset();
    VXUserData::DeleteSelectedUUIDs.reset();
    platform::CloudDrive::setCurrentForTesting(nullptr);
    platform::Clock::resetForTesting();
    appServices().prefs = nullptr;
}

void UserDataTest::install(const QString& fixture, const QString& name) {
    ASSERT_TRUE(QFile::copy(fixturePath("mymodels/" + fixture), appFile(name)));
    QFile::setPermissions(appFile(name), QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray UserDataTest::fixtureBytes(const QString& fixture) {
    return fileBytes(fixturePath("mymodels/" + fixture));
}

QByteArray UserDataTest::fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString UserDataTest::appFile(const QString& name) {
    return platform::Folders::applicationFolder() + '/' + name;
}

void UserDataTest::createPreferencesFile() {
    ASSERT_TRUE(prefs->Save());
}

QMap<QString, QByteArray> UserDataTest::filesBelowHome() {
    QMap<QString, QByteArray> files;
    QDirIterator it(TestEnvironment::home(), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, fileBytes(path));
    }
    return files;
}

plistDict* UserDataTest::resourcesRoot() {
    return mymodels::userDataHost().resources->root();
}

plistDict* UserDataTest::collection() {
    return VXUserData::MyModels->root()->child(MyModelsDocument::MyModels);
}

QStringList UserDataTest::collectionUUIDs() {
    QStringList uuids;
    plistDict* entries = collection();
    for (qint64 i = 0; i < entries->count(); ++i) {
        uuids << entries->index(i)->GetString("UUID");
    }
    return uuids;
}

}  // namespace test

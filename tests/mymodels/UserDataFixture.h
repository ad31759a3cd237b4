#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/CloudDriveDouble.h"
#include "store/plist.h"

namespace test {

// A fresh application folder, an open preferences document, a scripted iCloud Drive and
// a recorded unreadable-file alert for every test of the user-data store.
class UserDataTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Copies tests/fixtures/mymodels/<fixture> into the application folder as <name>.
    void install(const QString& fixture, const QString& name);
    static QByteArray fixtureBytes(const QString& fixture);
    static QByteArray fileBytes(const QString& path);
    static QString appFile(const QString& name);

    // Writes the preferences file: the program's permission to save.
    void createPreferencesFile();

    // Every file below HOME with its content.
    static QMap<QString, QByteArray> filesBelowHome();

    static plistDict* resourcesRoot();
    static plistDict* collection();
    // The UUIDs of the collection's entries in order.
    static QStringList collectionUUIDs();

    std::unique_ptr<plist> prefs;
    platform::CloudDriveDouble cloud;
    std::vector<std::pair<QString, QString>> alerts;  // (file, set aside as)
};

}  // namespace test

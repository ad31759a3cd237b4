#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "UserDataFixture.h"

namespace test {

// The user-data store with an iCloud Drive container folder and the main window's part of
// the switch and the refresh recorded as events: "wheel shown", "wheel hidden", "stop",
// "reselect" and the names of the two iCloud alerts.
class CloudTest : public UserDataTest {
  public:
    void SetUp() override;

    using UserDataTest::appFile;
    using UserDataTest::cloud;
    using UserDataTest::createPreferencesFile;

    QString container() const;
    QString cloudFile() const;
    // Writes a collection of entries with these UUIDs, and further root keys, to the file.
    static void writeCollection(const QString& file, const QStringList& uuids,
                                const QStringList& extraRootKeys = {});
    static void setModified(const QString& file, const QDateTime& when);

    bool useiCloud() { return prefs->root()->GetBoolean("UseiCloudUserData", false); }

    QStringList events;
};

}  // namespace test

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "CloudFixture.h"
#include "mymodels/VXCloud.h"
#include "platform/Clock.h"
#include "platform/Folders.h"

namespace {

class CloudBackup : public test::CloudTest {
  protected:
    void SetUp() override {
        CloudTest::SetUp();
        platform::Clock::setSourceForTesting([this] { return now; });
        writeCollection(cloudFile(), {"11111111111111111111111111111111"});
    }

    void setLastBackup(const QString& date) { prefs->root()->SetString("LastiCloudBackup", date); }
    QString lastBackup() { return prefs->root()->GetString("LastiCloudBackup", "(none)"); }

    static QStringList backups() {
        return QDir(platform::Folders::applicationFolder())
            .entryList({"*-backup-models.db"}, QDir::Files, QDir::Name);
    }

    QDateTime now{QDate(2024, 3, 5), QTime(14, 0)};
};

TEST_F(CloudBackup, TheFirstCheckStoresTodayAndCopiesNothing) {
    VXCloud::CheckBackup();
    EXPECT_EQ(lastBackup(), "2024-03-05");
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(CloudBackup, ACopyIsDueOnlyMoreThanThirtyDaysAfterTheStoredMidnight) {
    struct Case {
        QDateTime now;
        int copies;
        QString storedAfter;
    };
    const Case cases[] = {
        {QDateTime(QDate(2024, 1, 31), QTime(0, 0, 0)), 0, "2024-01-01"},
        {QDateTime(QDate(2024, 1, 31), QTime(0, 0, 1)), 1, "2024-01-31"},
        {QDateTime(QDate(2024, 1, 31), QTime(23, 0, 0)), 1, "2024-01-31"},  // same day again
    };
    setLastBackup("2024-01-01");
    for (const Case& c : cases) {
        now = c.now;
        VXCloud::CheckBackup();
        EXPECT_EQ(backups().size(), c.copies) << c.now.toString().toStdString();
        EXPECT_EQ(lastBackup(), c.storedAfter) << c.now.toString().toStdString();
    }
}

TEST_F(CloudBackup, EachCopyHasANewNameAndEarlierCopiesStayAsTheyWere) {
    setLastBackup("2024-01-01");
    VXCloud::CheckBackup();
    ASSERT_EQ(backups().size(), 1);
    const QString first = backups().first();
    const QByteArray firstContent = fileBytes(appFile(first));
    EXPECT_EQ(firstContent, fileBytes(cloudFile()));
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}-backup-models\\.db$").match(first).hasMatch());

    writeCollection(cloudFile(), {"22222222222222222222222222222222"});
    now = now.addDays(31);
    VXCloud::CheckBackup();

    const QStringList copies = backups();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(fileBytes(appFile(first)), firstContent);
    const QString second = copies.first() == first ? copies.last() : copies.first();
    EXPECT_EQ(fileBytes(appFile(second)), fileBytes(cloudFile()));
}

TEST_F(CloudBackup, TheStoredDateMovesOnlyAfterACopy) {
    struct Case {
        const char* name;
        QString stored;
        bool removeCloudDocument;
        QString storedAfter;
    };
    const Case cases[] = {
        {"unreadable date restarts the period", "31/12/2023", false, "2024-03-05"},
        {"no iCloud document", "2024-01-01", true, "2024-01-01"},
    };
    for (const Case& c : cases) {
        setLastBackup(c.stored);
        if (c.removeCloudDocument) {
            QFile::remove(cloudFile());
        }
        VXCloud::CheckBackup();
        EXPECT_EQ(lastBackup(), c.storedAfter) << c.name;
        EXPECT_TRUE(backups().isEmpty()) << c.name;
    }
}

TEST_F(CloudBackup, TheRefreshNeverCopies) {
    setLastBackup("2020-01-01");
    VXCloud::RefreshCloudUserData();
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(lastBackup(), "2020-01-01");
}

}  // namespace

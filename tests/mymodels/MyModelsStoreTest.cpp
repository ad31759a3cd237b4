#include <gtest/gtest.h>

#include <QFileInfo>

#include "UserDataFixture.h"
#include "mymodels/UserDataHost.h"
#include "mymodels/VXUserData.h"
#include "platform/Clock.h"

namespace {

using test::UserDataTest;
using VXUserData::SaveResult;

const QString kStudio = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
const QString kLaptop = "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB";
const QString kPhone = "cccccccccccccccccccccccccccccccc";

class MyModelsStore : public UserDataTest {
  protected:
    void SetUp() override {
        UserDataTest::SetUp();
        install("models.db", "models.db");
        VXUserData::LoadUserData();
        platform::Clock::setSourceForTesting([this] { return now; });
    }

    static QString savedLastUpdated() {
        plist saved(appFile("models.db"));
        return saved.root()->GetString("LastUpdated");
    }

    static QStringList savedUUIDs() {
        plist saved(appFile("models.db"));
        QStringList uuids;
        plistDict* entries = saved.root()->child("MyModels");
        for (qint64 i = 0; i < entries->count(); ++i) {
            uuids << entries->index(i)->GetString("UUID");
        }
        return uuids;
    }

    void mark(const QStringList& uuids) {
        VXUserData::DeleteSelectedUUIDs = std::make_unique<plistDict>();
        for (const QString& uuid : uuids) {
            VXUserData::DeleteSelectedUUIDs->SetBoolean(uuid, true);
        }
    }

    QDateTime now{QDate(2025, 6, 7), QTime(8, 9, 10)};
};

TEST_F(MyModelsStore, SaveWithoutThePreferencesFileStampsAndWritesNothing) {
    const QByteArray before = fileBytes(appFile("models.db"));
    EXPECT_EQ(VXUserData::SaveUserDataModels(), SaveResult::NotPermitted);
    EXPECT_EQ(VXUserData::MyModels->root()->GetString("LastUpdated"), "2024-01-02 03:04:05");
    EXPECT_EQ(fileBytes(appFile("models.db")), before);
}

TEST_F(MyModelsStore, EverySaveStampsTheLocalTime) {
    createPreferencesFile();
    ASSERT_EQ(VXUserData::SaveUserDataModels(), SaveResult::Saved);
    EXPECT_EQ(savedLastUpdated(), "2025-06-07 08:09:10");

    now = now.addSecs(1);
    ASSERT_EQ(VXUserData::SaveUserDataModels(), SaveResult::Saved);
    EXPECT_EQ(savedLastUpdated(), "2025-06-07 08:09:11");
    EXPECT_EQ(savedUUIDs(), (QStringList{kStudio, kLaptop, kPhone}));
}

TEST_F(MyModelsStore, ASaveThatCannotWriteReportsFailure) {
    createPreferencesFile();
    VXUserData::MyModels = std::make_unique<plist>(appFile("no-such-folder/models.db"));
    EXPECT_EQ(VXUserData::SaveUserDataModels(), SaveResult::Failed);
    EXPECT_FALSE(QFileInfo::exists(appFile("no-such-folder")));
}

TEST_F(MyModelsStore, FindsAnEntryByItsIdentifierIgnoringCase) {
    struct Case {
        QString uuid;
        bool found;
    };
    const Case cases[] = {
        {kStudio, true},
        {kStudio.toUpper(), true},
        {kLaptop.toLower(), true},
        {"dddddddddddddddddddddddddddddddd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VXUserData::CheckMyModelExists(c.uuid), c.found) << c.uuid.toStdString();
    }
}

TEST_F(MyModelsStore, AnEntryWithoutIdentifierGainsAnEmptyOneAndMatchesTheEmptyText) {
    collection()->AppendDict();
    collection()->index(3)->SetString("Description", "No identifier");
    EXPECT_TRUE(VXUserData::CheckMyModelExists(""));
    EXPECT_TRUE(collection()->index(3)->Exists("UUID"));
}

TEST_F(MyModelsStore, FindsNothingInAnEmptyCollection) {
    VXUserData::MyModels = std::make_unique<plist>(appFile("empty.db"));
    EXPECT_FALSE(VXUserData::CheckMyModelExists(kStudio));
}

struct DeleteCase {
    const char* name;
    QStringList marked;
    QStringList left;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class DeletePendingEntries : public MyModelsStore,
                             public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeletePendingEntries, KeepsTheOtherEntriesInOrderAndSaves) {
    const DeleteCase& c = GetParam();
    createPreferencesFile();
    mark(c.marked);

    EXPECT_EQ(VXUserData::DeletePendingEntries(), SaveResult::Saved);

    EXPECT_EQ(collectionUUIDs(), c.left);
    EXPECT_EQ(savedUUIDs(), c.left);
    EXPECT_EQ(VXUserData::DeleteSelectedUUIDs->count(), 0);
    for (qint64 i = 0; i < collection()->count(); ++i) {
        plistDict* entry = collection()->index(i);
        EXPECT_EQ(entry->GetString("SerialNumber"), "SN-" + entry->GetString("UUID"));
        EXPECT_FALSE(entry->GetBoolean("IsArchived", true));
    }
}

const DeleteCase kDeleteCases[] = {
    {"NothingMarked", {}, {kStudio, kLaptop, kPhone}},
    {"Middle", {kLaptop}, {kStudio, kPhone}},
    {"FirstAndLastInOtherCase", {kStudio.toUpper(), kPhone.toUpper()}, {kLaptop}},
    {"Everything", {kStudio, kLaptop, kPhone}, {}},
    {"UnknownIdentifier", {"dddddddddddddddddddddddddddddddd"}, {kStudio, kLaptop, kPhone}},
};

INSTANTIATE_TEST_SUITE_P(Marks, DeletePendingEntries, testing::ValuesIn(kDeleteCases),
                         [](const testing::TestParamInfo<DeleteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MyModelsStore, OneMarkDeletesEveryEntryWithThatIdentifier) {
    createPreferencesFile();
    collection()->Copy("1", collection());
    collection()->AppendDict();  // an entry without identifier is never deleted
    mark({kLaptop});

    EXPECT_EQ(VXUserData::DeletePendingEntries(), SaveResult::Saved);

    EXPECT_EQ(collectionUUIDs(), (QStringList{kStudio, kPhone, ""}));
}

TEST_F(MyModelsStore, DeletionWithoutMarksOrPreferencesFileChangesNoFile) {
    const QByteArray before = fileBytes(appFile("models.db"));
    EXPECT_EQ(VXUserData::DeletePendingEntries(), SaveResult::NotPermitted);
    EXPECT_EQ(collectionUUIDs(), (QStringList{kStudio, kLaptop, kPhone}));
    EXPECT_EQ(fileBytes(appFile("models.db")), before);
}

TEST_F(MyModelsStore, DeletionLeavesTheAnnotationsOfDeletedEntries) {
    mymodels::userDataHost()
        .resources->root()
        ->child("ModelData")
        ->child(kLaptop)
        ->SetString("Comments", "kept");
    mark({kLaptop});
    VXUserData::DeletePendingEntries();
    EXPECT_TRUE(mymodels::userDataHost().resources->root()->child("ModelData")->Exists(kLaptop));
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "UserDataFixture.h"
#include "mymodels/UserDataHost.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "support/TestEnvironment.h"

namespace {

using test::UserDataTest;

// The files in the application folder before start-up, and what the load must leave.
struct LoadCase {
    const char* name;
    const char* annotationsFixture;  // installed as vellotrix.db, or none
    const char* modelsFixture;       // installed as models.db, or none
    bool migrates;                   // models.db appears as a copy of vellotrix.db
    QStringList collection;          // UUIDs of the loaded collection
    bool keepsMyModelsInAnnotations;
    bool hasMigratedCollection;
    QStringList smartCategories;  // names; "" is the ready-made category
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

const QString kDefault = QString();

const LoadCase kLoadCases[] = {
    {"FirstRun", nullptr, nullptr, false, {}, false, false, {kDefault}},
    {"OlderLayout",
     "older-layout.db",
     nullptr,
     true,
     {"11111111111111111111111111111111", "22222222222222222222222222222222"},
     false,
     true,
     {"Mine"}},
    {"BothPresent",
     "older-layout.db",
     "models.db",
     false,
     {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
      "cccccccccccccccccccccccccccccccc"},
     true,
     false,
     {"Mine"}},
    {"OnlyMyModels",
     nullptr,
     "models.db",
     false,
     {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
      "cccccccccccccccccccccccccccccccc"},
     false,
     false,
     {kDefault}},
    {"AnnotationsWithoutCollection", "annotations.db", nullptr, true, {}, false, false, {"Mine"}},
    {"MigratedCollectionAlreadyPresent",
     "annotations-already-migrated.db",
     nullptr,
     true,
     {"33333333333333333333333333333333"},
     true,
     true,
     {"Mine"}},
    {"EmptySmartCategories",
     "annotations-empty-categories.db",
     "models.db",
     false,
     {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
      "cccccccccccccccccccccccccccccccc"},
     false,
     false,
     {}},
};

class StartUpLoad : public UserDataTest, public testing::WithParamInterface<LoadCase> {};

QStringList smartCategoryNames(plistDict* root) {
    QStringList names;
    plistDict* categories = root->child(AnnotationsDocument::SmartCategories);
    for (qint64 i = 0; i < categories->count(); ++i) {
        const QString name = categories->index(i)->GetString("Name");
        names << (name == "Models with a G5 processor" ? kDefault : name);
    }
    return names;
}

TEST_P(StartUpLoad, OpensBothDocumentsAndWritesOnlyTheOneTimeCopy) {
    const LoadCase& c = GetParam();
    if (c.annotationsFixture) {
        install(c.annotationsFixture, "vellotrix.db");
    }
    if (c.modelsFixture) {
        install(c.modelsFixture, "models.db");
    }
    auto expectedFiles = filesBelowHome();
    if (c.migrates) {
        expectedFiles.insert(appFile("models.db"), fixtureBytes(c.annotationsFixture));
    }

    VXUserData::LoadUserData();

    EXPECT_EQ(filesBelowHome(), expectedFiles);
    EXPECT_EQ(collectionUUIDs(), c.collection);
    EXPECT_TRUE(collection()->isArray());
    EXPECT_FALSE(VXUserData::MyModels->root()->Exists("ModelData"));
    EXPECT_FALSE(VXUserData::MyModels->root()->Exists("SmartCategories"));
    EXPECT_EQ(resourcesRoot()->Exists("MyModels"), c.keepsMyModelsInAnnotations);
    EXPECT_EQ(resourcesRoot()->Exists("MyModels-migrated"), c.hasMigratedCollection);
    EXPECT_EQ(smartCategoryNames(resourcesRoot()), c.smartCategories);
    EXPECT_FALSE(prefs->root()->GetBoolean("UseiCloudUserData", true));
    EXPECT_TRUE(alerts.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, StartUpLoad, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UserDataTest, MigrationMovesTheOldCollectionAsideAndRunsOnlyOnce) {
    install("older-layout.db", "vellotrix.db");
    VXUserData::LoadUserData();

    plistDict* migrated = resourcesRoot()->child("MyModels-migrated");
    ASSERT_EQ(migrated->count(), 2);
    EXPECT_EQ(migrated->index(1)->GetString("Description"), "Travel MacBook");
    EXPECT_EQ(resourcesRoot()->child("ModelData")->count(), 1);
    EXPECT_EQ(collection()->index(0)->GetString("Description"), "Office iMac");

    // Quit without saving, then start again: the copy stays as it was made.
    const QByteArray copy = fileBytes(appFile("models.db"));
    VXUserData::LoadUserData();
    EXPECT_EQ(fileBytes(appFile("models.db")), copy);
    EXPECT_EQ(resourcesRoot()->Exists("MyModels"), true);
    EXPECT_EQ(collectionUUIDs().size(), 2);
}

TEST_F(UserDataTest, TheReadyMadeSmartCategoryHasAFreshIdentifierEachTime) {
    VXUserData::LoadUserData();
    plistDict* category = resourcesRoot()->child("SmartCategories")->index(0);
    ASSERT_NE(category, nullptr);
    const QString first = category->GetString("UUID");
    EXPECT_TRUE(QRegularExpression("^[0-9A-Fa-f]{32}$").match(first).hasMatch())
        << first.toStdString();
    EXPECT_EQ(category->GetString("MatchCondition"), "All");
    EXPECT_EQ(category->GetString("Name"), "Models with a G5 processor");
    plistDict* conditions = category->child("Conditions");
    ASSERT_EQ(conditions->count(), 1);
    plistDict* condition = conditions->index(0);
    EXPECT_EQ(condition->GetString("SearchSpecification"), "Processor");
    EXPECT_EQ(condition->GetString("SearchString"), "G5");
    EXPECT_EQ(condition->GetString("Type"), "Contains");
    EXPECT_FALSE(condition->Exists("ColorLabelSelection"));

    VXUserData::LoadUserData();
    EXPECT_NE(resourcesRoot()->child("SmartCategories")->index(0)->GetString("UUID"), first);
}

TEST_F(UserDataTest, AnnotationKeysLeaveTheCollectionFileAtItsNextSave) {
    install("models-with-annotations.db", "models.db");
    createPreferencesFile();
    VXUserData::LoadUserData();
    ASSERT_EQ(VXUserData::SaveUserDataModels(), VXUserData::SaveResult::Saved);

    plist saved(appFile("models.db"));
    EXPECT_FALSE(saved.root()->Exists("ModelData"));
    EXPECT_FALSE(saved.root()->Exists("SmartCategories"));
    EXPECT_EQ(saved.root()->child("MyModels")->count(), 1);
}

TEST_F(UserDataTest, ICloudChosenButNotSignedInFallsBackToTheLocalCollectionSilently) {
    install("models.db", "models.db");
    prefs->root()->SetBoolean("UseiCloudUserData", true);
    cloud.signedIn = false;

    VXUserData::LoadUserData();

    EXPECT_FALSE(prefs->root()->GetBoolean("UseiCloudUserData", true));
    EXPECT_EQ(cloud.containerRequests, 0);
    EXPECT_EQ(VXUserData::MyModels->savePath(), appFile("models.db"));
    EXPECT_EQ(collectionUUIDs().size(), 3);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(UserDataTest, ICloudChosenAndSignedInOpensTheCloudCollection) {
    install("models.db", "models.db");
    const QString container = QDir(test::TestEnvironment::temporaryFolder()).filePath("drive");
    ASSERT_TRUE(QDir().mkpath(container));
    prefs->root()->SetBoolean("UseiCloudUserData", true);
    cloud.signedIn = true;
    cloud.container = container;

    VXUserData::LoadUserData();

    EXPECT_EQ(VXUserData::MyModels->savePath(), container + "/Documents/models.db");
    EXPECT_EQ(collectionUUIDs().size(), 3);
    EXPECT_TRUE(prefs->root()->GetBoolean("UseiCloudUserData", false));
}

}  // namespace

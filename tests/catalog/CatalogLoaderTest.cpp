#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "BuildSettings.h"
#include "catalogtool/CatalogOutput.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/SearchTexts.h"
#include "store/plist.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"

using namespace InfoWindowMethods;

namespace {

const QString kOtherIdentity = "00000000-1111-2222-3333-444444444444";

class CatalogLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        CreateCatalogCipher();
        resources_ = test::TestEnvironment::temporaryFolder() + "/Resources";
        QDir().mkpath(resources_);
    }

    void copyFromFixture(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            ASSERT_TRUE(
                QFile::copy(test::fixtureResources() + '/' + name, resources_ + '/' + name));
        }
    }

    QString resources_;
};

TEST_F(CatalogLoaderTest, LoadsTheThreeDocumentsAndSetsBothFlags) {
    CatalogLoader loader(test::fixtureResources());
    loader.start();
    loader.wait();

    EXPECT_TRUE(loader.DatabaseReady());
    EXPECT_TRUE(loader.IsSearchAvailable());
    ASSERT_NE(loader.history(), nullptr);
    ASSERT_NE(loader.searchTexts(), nullptr);
    EXPECT_EQ(loader.searchTexts()->index(), loader.search());
    EXPECT_EQ(loader.search()->root()->child("Index")->count(), 6);
}

TEST_F(CatalogLoaderTest, WithoutTheCatalogNothingIsOpened) {
    copyFromFixture({"mdcache.data", "CoreHistory.data"});
    CatalogLoader loader(resources_);
    loader.start();
    loader.wait();

    EXPECT_FALSE(loader.DatabaseReady());
    EXPECT_FALSE(loader.IsSearchAvailable());
    EXPECT_EQ(loader.database(), nullptr);
    EXPECT_EQ(loader.history(), nullptr);
    EXPECT_EQ(loader.search(), nullptr);
}

TEST_F(CatalogLoaderTest, ACatalogOfAnotherIdentityIsLoadedButNeverReady) {
    CatalogLoader loader(test::fixtureResources(), kOtherIdentity);
    loader.start();
    loader.wait();

    EXPECT_NE(loader.database(), nullptr);
    EXPECT_FALSE(loader.DatabaseReady());
    EXPECT_TRUE(loader.IsSearchAvailable());
}

TEST_F(CatalogLoaderTest, TheIdentityIsComparedIgnoringCaseAndHistoryIsOptional) {
    copyFromFixture({"CoreCollection.data", "mdcache.data"});
    CatalogLoader loader(resources_, QString::fromUtf8(build_settings::kCatalogIdentity).toLower());
    loader.start();
    loader.wait();

    EXPECT_TRUE(loader.DatabaseReady());
    EXPECT_TRUE(loader.IsSearchAvailable());
    EXPECT_EQ(loader.history(), nullptr);
}

TEST_F(CatalogLoaderTest, ABrokenCatalogLineEndsTheLoadWithoutEndingTheProgram) {
    QStringList lines =
        catalogtool::readTextLines(test::fixtureResources() + "/CoreCollection.data");
    lines[10] = "not a stored line";
    QFile file(resources_ + "/CoreCollection.data");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n').toUtf8());
    file.close();
    copyFromFixture({"mdcache.data"});

    CatalogLoader loader(resources_);
    loader.start();
    loader.wait();

    EXPECT_FALSE(loader.DatabaseReady());
    EXPECT_FALSE(loader.IsSearchAvailable());
}

}  // namespace

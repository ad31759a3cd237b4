/*
 * Runs the comparison builder over the catalog found in the build's resources, to catch records
 * that break the page's table. The catalog is loaded once for the whole suite, and each test gets
 * preferences of its own and the shared database through the application services. The test builds
 * a screen page per category and a print page per model, and expectWholePage counts the cells in
 * the table rows. It also checks that building pages leaves the records and the stored comparison
 * as they were.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <memory>

#include "compare/ComparisonBuilder.h"
#include "specsheet/PageHandover.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

// Comparisons of the models of every category of the catalog that ships in the build's
// Resources.
namespace {

class ShippedCatalogComparisonTest : public testing::Test {
  protected:
    // The cipher and the category list are set up before the loader starts, so they are ready
    // while it reads the catalog.
    static void SetUpTestSuite() {
        InfoWindowMethods::CreateCatalogCipher();
        InfoWindowMethods::VXLoadAllCategories();
        loader_ = std::make_unique<InfoWindowMethods::CatalogLoader>(
            test::TestEnvironment::buildResources());
        loader_->start();
        // Loading runs apart from this thread. Without the wait, SetUp could ask for the database
        // before it is there.
        loader_->wait();
    }
    static void TearDownTestSuite() { loader_.reset(); }

    void SetUp() override {
        preferences_ = std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/p");
        appServices().database = loader_->database();
        store::preferences().open(preferences_.get());
    }
    // Both services hold plain pointers to objects owned elsewhere. They are cleared while loader_
    // and preferences_ still exist: the fixture destroys preferences_ after this, and the suite's
    // end destroys loader_.
    void TearDown() override {
        appServices().database = nullptr;
        store::preferences().reset();
    }

    static std::unique_ptr<InfoWindowMethods::CatalogLoader> loader_;
    std::unique_ptr<plist> preferences_;
};

std::unique_ptr<InfoWindowMethods::CatalogLoader> ShippedCatalogComparisonTest::loader_;

// Every row between the header row and the closing spacer rows holds, per model, one label
// cell and one value cell, unless it is a spacer or heading row.
void expectWholePage(const QString& page, qsizetype models) {
    // Rows span several lines, so the dot must match line breaks too. The lazy group stops at the
    // first closing tag; a greedy one would swallow the whole table as a single row.
    static const QRegularExpression rowPattern("<tr[^>]*>\n(.*?)</tr>\n",
                                               QRegularExpression::DotMatchesEverythingOption);
    qsizetype rows = 0;
    for (const QRegularExpressionMatch& match : rowPattern.globalMatch(page)) {
        const QString cells = match.captured(1);
        const qsizetype labels = cells.count("<th");
        const qsizetype values = cells.count("<td");
        // The first row is the header and is never taken for a spacer. With four models it must
        // hold four label cells and four value cells, like the data rows below it.
        if (rows++ == 0) {
            EXPECT_EQ(labels, models);
            EXPECT_EQ(values, models);
        } else if (cells != "<td></td>\n<td></td>\n" && !cells.contains("<h2>")) {
            EXPECT_EQ(labels, models) << cells.toStdString();
            EXPECT_EQ(values, models) << cells.toStdString();
        }
    }
    // An empty page matches no row, so none of the checks in the loop would run. This lower bound
    // makes such a page fail.
    EXPECT_GT(rows, 3);
    EXPECT_EQ(page.count("<td"), page.count("</td>"));
    EXPECT_EQ(page.count("<th"), page.count("</th>"));
}

TEST_F(ShippedCatalogComparisonTest, EveryCategoryComparesAndPrintsWithoutChangingAnything) {
    ASSERT_NE(loader_->database(), nullptr);
    ASSERT_EQ(InfoWindowMethods::VXGlobalCategoryList.size(), 50);
    preferences_->root()->AddArray("Comparison");
    plistDict* comparison = preferences_->root()->child("Comparison");
    // One stored comparison entry with a single key serves as a witness: the counts at the end of
    // the test show whether a build added to it or removed from it.
    comparison->AppendDict();
    comparison->index(0)->SetString("ModelCategory", "iMacs");
    for (const QString& category : InfoWindowMethods::VXGlobalCategoryList) {
        const plistDict* models = loader_->database()->root()->FindChild(category);
        // A category may be missing from the catalog. It then counts as empty, and the loops below
        // do nothing for it.
        const qint64 count = models != nullptr ? models->count() : 0;
        // Remembers how many entries each model has, so that an entry added or dropped while
        // building a page is noticed afterwards.
        std::vector<qint64> keys;
        for (qint64 index = 0; index < count; ++index) {
            keys.push_back(models->index(index)->count());
        }
        seams::ComparedModels compared;
        // At most the first four models share a page. A category of six gives the indexes 0 to 3,
        // a category of two gives 0 and 1; the print loop below still reaches all six.
        for (qint64 index = 0; index < count && index < 4; ++index) {
            compared.push_back({category, index});
        }
        SCOPED_TRACE(category.toStdString());
        if (!compared.empty()) {
            ASSERT_TRUE(InfoWindowMethods::IWCWBuildComparison(false, compared));
            expectWholePage(specsheet::TakePageHandover().value_or(QString()),
                            qsizetype(compared.size()));
        }
        for (qint64 index = 0; index < count; ++index) {
            // Each model is also printed alone, which reaches records beyond the first four. The
            // handover is emptied into a variable because two checks need the same page.
            ASSERT_TRUE(InfoWindowMethods::IWCWBuildComparison(true, {{category, index}}));
            const QString page = specsheet::TakePageHandover().value_or(QString());
            expectWholePage(page, 1);
            EXPECT_TRUE(page.contains("<credit>"));
        }
        for (qint64 index = 0; index < count; ++index) {
            EXPECT_EQ(models->index(index)->count(), keys[size_t(index)]);
        }
    }
    EXPECT_EQ(comparison->count(), 1);
    EXPECT_EQ(comparison->index(0)->count(), 1);
}

}  // namespace

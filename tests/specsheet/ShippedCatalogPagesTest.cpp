#include <gtest/gtest.h>

#include <QRegularExpression>
#include <memory>

#include "SheetFixture.h"
#include "specsheet/PageBuilder.h"
#include "specsheet/PageGroups.h"
#include "specsheet/PageHandover.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

// Every page of every model of the catalog that ships in the build's Resources.
namespace {

class ShippedCatalogPagesTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        InfoWindowMethods::CreateCatalogCipher();
        InfoWindowMethods::VXLoadAllCategories();
        loader_ = std::make_unique<InfoWindowMethods::CatalogLoader>(
            test::TestEnvironment::buildResources());
        loader_->start();
        loader_->wait();
    }
    static void TearDownTestSuite() { loader_.reset(); }

    void SetUp() override {
        preferences_ = std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/p");
        appServices().database = loader_->database();
        appServices().history = loader_->history();
        appServices().prefs = preferences_.get();
    }
    void TearDown() override {
        appServices().database = nullptr;
        appServices().history = nullptr;
        appServices().prefs = nullptr;
    }

    static std::unique_ptr<InfoWindowMethods::CatalogLoader> loader_;
    std::unique_ptr<plist> preferences_;
};

std::unique_ptr<InfoWindowMethods::CatalogLoader> ShippedCatalogPagesTest::loader_;

// The captions the model's group tests, "History" and one it does not know.
QStringList captionsOf(const QString& category) {
    QStringList captions = {"History", "Not a segment"};
    for (const specsheet::Segment& segment : specsheet::FindPageGroup(category)->segments) {
        captions << segment.caption;
    }
    return captions;
}

// The label and heading cells of a page.
QStringList labelsOnPage(const QString& page) {
    static const QRegularExpression cell(
        "<th scope=\"row\" class=\"specDescription\">"
        "(?:<h2>)?([^<]*)(?:</h2>)?</th>");
    QStringList labels;
    for (const QRegularExpressionMatch& match : cell.globalMatch(page)) {
        labels << match.captured(1);
    }
    return labels;
}

// What the layout asked for: its headings and its rows' labels, and the headings and
// labels of the project name and marketing block that closes a History page.
QStringList labelsOfLayout(const QString& category, qint64 index, const QString& caption) {
    QStringList labels = {"Project Name and Marketing", "Marketing", "Project Name", "Tagline",
                          "Press Release"};
    for (const QString& line : sheettest::traceOf(category, index, caption)) {
        labels << (line.startsWith("# ") ? line.mid(2) : line.section(" | ", 0, 0));
    }
    return labels;
}

TEST_F(ShippedCatalogPagesTest, EveryPageOpensClosesAndChangesNoDocument) {
    ASSERT_FALSE(InfoWindowMethods::VXGlobalCategoryList.isEmpty());
    const qint64 historyEntries = loader_->history()->root()->child("Index")->count();
    for (const char* units : {"US", "ME"}) {
        preferences_->root()->SetString("Units", units);
        for (const QString& category : InfoWindowMethods::VXGlobalCategoryList) {
            ASSERT_NE(specsheet::FindPageGroup(category), nullptr) << category.toStdString();
            const plistDict* models = loader_->database()->root()->FindChild(category);
            const qint64 count = models != nullptr ? models->count() : 0;
            for (qint64 index = 0; index < count; ++index) {
                const qint64 keys = models->index(index)->count();
                for (const QString& caption : captionsOf(category)) {
                    SCOPED_TRACE(
                        (category + " " + QString::number(index) + " " + caption).toStdString());
                    ASSERT_TRUE(InfoWindowMethods::IWBuildModel(category, index, caption));
                    const QString page = specsheet::TakePageHandover().value_or(QString());
                    EXPECT_TRUE(page.startsWith("<div id=\"infowindow\" class=\"panel\">\n"));
                    EXPECT_TRUE(page.endsWith("</tr>\n</table>\n</div>\n"));
                    EXPECT_EQ(page.count("<table"), page.count("</table>"));
                    EXPECT_EQ(page.count("<td"), page.count("</td>"));
                    EXPECT_EQ(page.count("<th"), page.count("</th>"));
                    if (caption == "General") {
                        EXPECT_EQ(labelsOnPage(page).value(0), "Overview");
                    }
                    const QStringList layout = labelsOfLayout(category, index, caption);
                    for (const QString& label : labelsOnPage(page)) {
                        EXPECT_TRUE(layout.contains(label)) << label.toStdString();
                    }
                }
                EXPECT_EQ(models->index(index)->count(), keys);
            }
        }
    }
    EXPECT_EQ(loader_->history()->root()->child("Index")->count(), historyEntries);
}

}  // namespace

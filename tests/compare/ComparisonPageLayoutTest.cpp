// The comparison page as the window lays it out: its table, headings, rules, label columns
// and the tinted cells of the full view, for two and four models, in both views, in a small and a
// large window.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CompareWindowFixture.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

// Label cells: the label cells of every row that has more than one, as [width, height].
const QString kMeasurePage = QStringLiteral(R"(
(() => {
  const box = (element) => element.getBoundingClientRect();
  const textBox = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    return range.getBoundingClientRect();
  };
  const panel = document.getElementById('infowindow');
  const style = getComputedStyle(panel);
  const labelRows = [...document.querySelectorAll('tr')]
      .map((row) => [...row.querySelectorAll('th.specDescription, th.specDescriptionDifference')]
                        .filter((cell) => !cell.querySelector('h2, img'))
                        .map((cell) => [box(cell).width, box(cell).height]))
      .filter((cells) => cells.length > 1);
  const differing = [...document.querySelectorAll('td.specDifference')];
  return JSON.stringify({
    table: box(document.querySelector('table.specTable')).width,
    content: panel.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
    overflow: document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth,
    headingStarts: [...document.querySelectorAll('h2')].map((heading) => textBox(heading).left),
    doubleRules: [...document.querySelectorAll('.line')]
                     .filter((line) => getComputedStyle(line).borderTopStyle !== 'none').length,
    labelRows,
    differing: differing.length,
    untinted: differing.filter((cell) => getComputedStyle(cell).backgroundImage === 'none').length,
    unevenCorners: differing.filter((cell) => {
      const style = getComputedStyle(cell);
      return style.borderTopLeftRadius !== style.borderTopRightRadius;
    }).length,
  });
})()
)");

class ComparisonPageLayoutTest : public test::CompareWindowTest {
  protected:
    void SetUp() override {
        CompareWindowTest::SetUp();
        const char* speeds[] = {"2.5 GHz", "2.7 GHz", "2.9 GHz", "3.1 GHz"};
        for (qint64 i = 0; i < 4; ++i) {
            plistDict* record = iMac(i);
            record->SetString("MachID", QStringLiteral("iMac%1,1").arg(12 + i));
            record->SetString("ProcessorSpeed", speeds[i]);
            record->SetString("DimensionsUS", "20.5 lbs");
            record->SetString("DimensionsMetric", "9.3 kg");
            record->SetString("HardDrive", "500 GB");
            record->SetString("Media",
                              i % 2 == 0 ? "8x SuperDrive (DVD±R DL/DVD±RW/CD-RW)" : "None");
        }
    }

    // The page of the models in a window of the width, measured once it is laid out anew.
    QJsonObject measure(const std::vector<qint64>& models, bool allSpecifications, int width) {
        prefs()->SetBoolean("ShowIdenticalCompareEntries", allSpecifications);
        if (Compare* open = Compare::ExistingInstance()) {
            open->ModelView->MVContent.clear();
        }
        Compare* window = compare(models);
        EXPECT_TRUE(waitForPage(window, "iMac B"));
        window->resizeContent(width, 500);
        EXPECT_TRUE(test::waitUntil([&] {
            return evaluate(window, "window.innerWidth").toInt() == window->ModelView->width();
        }));
        return QJsonDocument::fromJson(evaluate(window, kMeasurePage).toString().toUtf8()).object();
    }
};

TEST_F(ComparisonPageLayoutTest, HeadingsRulesLabelsAndTintsAlikeInEveryColumn) {
    struct Case {
        std::vector<qint64> models;
        int width;
    };
    // A narrow and a wide window for each number of models; four also at the width a
    // comparison first opens with.
    const Case cases[] = {{{0, 1}, 600},
                          {{0, 1}, 1400},
                          {{0, 1, 2, 3}, 850},
                          {{0, 1, 2, 3}, 1000},
                          {{0, 1, 2, 3}, 1400}};
    for (const Case& c : cases) {
        for (const bool all : {true, false}) {
            SCOPED_TRACE(std::to_string(c.models.size()) + " models, " +
                         (all ? "all" : "differences") + ", " + std::to_string(c.width));
            const QJsonObject page = measure(c.models, all, c.width);
            EXPECT_NEAR(page["table"].toDouble(), page["content"].toDouble(), 1.0);
            EXPECT_LE(page["overflow"].toInt(), 0) << "no column beyond the window's width";

            const QJsonArray starts = page["headingStarts"].toArray();
            ASSERT_GE(starts.size(), 3);
            for (const QJsonValue start : starts) {
                EXPECT_NEAR(start.toDouble(), starts.first().toDouble(), 0.5)
                    << "every heading starts where the first one does";
            }
            EXPECT_EQ(page["doubleRules"].toInt(), 0);

            const QJsonArray rows = page["labelRows"].toArray();
            ASSERT_FALSE(rows.isEmpty());
            for (const QJsonValue row : rows) {
                const QJsonArray first = row.toArray().first().toArray();
                for (const QJsonValue cell : row.toArray()) {
                    EXPECT_NEAR(cell.toArray()[0].toDouble(), first[0].toDouble(), 0.5)
                        << "label columns alike";
                    EXPECT_NEAR(cell.toArray()[1].toDouble(), first[1].toDouble(), 0.5)
                        << "labels wrap alike";
                }
            }

            EXPECT_GT(page["differing"].toInt(), 0);
            if (all) {
                EXPECT_EQ(page["untinted"].toInt(), 0) << "differing values tinted";
                EXPECT_EQ(page["unevenCorners"].toInt(), 0) << "stripes keep the cells' corners";
            } else {
                EXPECT_EQ(page["untinted"].toInt(), page["differing"].toInt())
                    << "only differences: plain cells";
            }
        }
    }
}

}  // namespace

// A long sheet printed through the print window and read back from the PDF as a reader
// finds it: every row once and whole on one page, on white paper within its margins.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ModelWindowFixture.h"
#include "app/Application.h"
#include "modelwindow/PrintFromMainWindow.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "specsheet/PageHandover.h"
#include "store/plistDict.h"
#include "support/PdfChecks.h"

namespace {

constexpr int kRows = 150;

QString numbered(const char* word, int row) {
    return QLatin1String(word) + QStringLiteral("%1").arg(row, 3, 10, QChar('0'));
}

// The printed form of a sheet: a heading every twelve rows, striped rows, and values from
// one line to several, so that page ends fall inside rows.
QString longSheet() {
    QString rows;
    for (int row = 0; row < kRows; ++row) {
        if (row % 12 == 0) {
            rows += QStringLiteral(
                        "<tr><th scope=\"row\" class=\"specDescription\"><h2>Section %1</h2></th>"
                        "<td class=\"specValue\"><span class=\"line\"></span></td></tr>\n")
                        .arg(row / 12 + 1);
        }
        rows += QStringLiteral(
                    "<tr%1><th scope=\"row\" class=specDescriptionDifference>%2</th>"
                    "<td class=\"specDifference\">%3%4 %5</td></tr>\n")
                    .arg(row % 2 == 1 ? QStringLiteral(" class=\"odd\"") : QString(),
                         numbered("Label", row), numbered("Start", row),
                         QStringLiteral(" filler words").repeated((row % 7) * 6),
                         numbered("Finish", row));
    }
    return QStringLiteral(
               "<div id=\"infowindow\" class=\"panel\"><p></p><table "
               "class=\"specTable\">\n") +
           rows + QStringLiteral("</table><p></p><p><credit>Printed sheet</credit></p></div>");
}

int pageHolding(const QStringList& pages, const QString& word) {
    for (int page = 0; page < pages.size(); ++page) {
        if (test::wordCount(pages[page], word) > 0) {
            return page;
        }
    }
    return -1;
}

class PrintedSheetTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        addModel("iMacs", {{"ModelName", "iMac (Fixture, 2012)"}});
        seams::registry().IWCWBuildComparison = [](bool, const seams::ComparedModels&) {
            return specsheet::WritePageHandover(longSheet());
        };
    }

    void TearDown() override {
        seams::registry().IWCWBuildComparison = nullptr;
        useAppearance("Light");
        ModelWindowTest::TearDown();
    }

    void useAppearance(const QString& style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
    }

    // Prints the model from its window's File menu into the PDF file.
    bool print(const QString& pdf) {
        open("iMacs", 0);
        prompts_.answerPrintPanel(pdf);
        return App().menuBar().choose("FilePrint") &&
               test::waitUntil(
                   [pdf] {
                       return !PrintFromMainWindow::Instance()->isPrinting() &&
                              QFileInfo::exists(pdf);
                   },
                   60000);
    }
};

TEST_F(PrintedSheetTest, EveryRowPrintsOnceWholeOnOnePageWithinTheMarginsAsText) {
    for (const QString appearance : {"Light", "Dark"}) {
        SCOPED_TRACE(appearance.toStdString());
        useAppearance(appearance);
        const QString pdf =
            test::TestEnvironment::temporaryFolder() + QStringLiteral("/%1.pdf").arg(appearance);
        ASSERT_TRUE(print(pdf));

        const QStringList pages = test::pdfPageTexts(pdf);
        ASSERT_GE(pages.size(), 4);
        const QString text = pages.join(u'\f');
        for (int row = 0; row < kRows; ++row) {
            const QString label = numbered("Label", row);
            SCOPED_TRACE(label.toStdString());
            EXPECT_EQ(test::wordCount(text, label), 1);
            const int page = pageHolding(pages, label);
            EXPECT_EQ(pageHolding(pages, numbered("Start", row)), page);
            EXPECT_EQ(pageHolding(pages, numbered("Finish", row)), page);
        }
        EXPECT_LT(QFileInfo(pdf).size(), 40 * 1024 * pages.size()) << "text, not pictures";

        for (int page = 1; page <= pages.size(); ++page) {
            SCOPED_TRACE(page);
            const QImage picture = test::pdfPageImage(pdf, page);
            ASSERT_FALSE(picture.isNull());
            const QMargins blank = test::blankEdges(picture);
            EXPECT_GE(blank.left(), 20);
            EXPECT_GE(blank.right(), 20);
            EXPECT_GE(blank.top(), 30);
            EXPECT_GE(blank.bottom(), 30);
            if (page < pages.size()) {
                EXPECT_LT(blank.right(), 60) << "the stripes reach across the page";
            }
            EXPECT_GT(test::averageGrey(picture), 200) << "light paper";
        }
    }
}

}  // namespace

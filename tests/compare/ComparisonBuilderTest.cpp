#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>

#include "SheetFixture.h"
#include "compare/ComparisonBuilder.h"
#include "specsheet/PageHandover.h"
#include "specsheet/PageStream.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using InfoWindowMethods::IWCWBuildComparison;

const QString kIconCell = "<th scope=\"row\" class=\"specDescription\">";
const QString kNoIcon = kIconCell + "</th>";

class ComparisonBuilderTest : public sheettest::SheetFixture {
  protected:
    ComparisonBuilderTest() {
        addModel("iMacs", {{"UUID", "UUID-IMAC"},
                           {"ModelName", "iMac G3 & <Bondi>"},
                           {"AppleFileIcon", "imac.png"},
                           {"StandardPeripherals", "Keyboard"},
                           {"PortableKeyboard", "none"}});
        addModel("MacBookPros", {{"UUID", "UUID-MBP"},
                                 {"ModelName", "MacBook Pro"},
                                 {"AppleFileIcon", "mbp.png"},
                                 {"PortableKeyboard", "Magic Keyboard"}});
        addPicture("Models64/imac.png", 64, 64);
        addPicture("Models64/mbp.png", 64, 64);
    }

    // The page left in the page handover file, the pictures' folder written as "IMAGES".
    QStringList page(bool forPrint, const seams::ComparedModels& models) {
        EXPECT_TRUE(IWCWBuildComparison(forPrint, models));
        QStringList lines = specsheet::TakePageHandover()
                                .value_or(QString())
                                .replace(QUrl::fromLocalFile(imagesFolder()).toString(), "IMAGES")
                                .split('\n');
        lines.removeLast();
        return lines;
    }

    static QStringList headerCells(const QStringList& lines) {
        return lines.mid(4, lines.indexOf("</tr>") - 4);
    }

    static QString iconCell(const QString& path) {
        return kIconCell + "<img src=\"IMAGES/" + path + "\" width=\"64\" height=\"64\"></th>";
    }
};

const QStringList kOpening = {"<div id=\"infowindow\" class=\"panel\">", "<p></p>",
                              "<table class=\"specTable\">", "<tr>"};
const QStringList kClosing = {"<tr>",      "<td></td>", "<td></td>", "</tr>",    "<tr>",
                              "<td></td>", "<td></td>", "</tr>",     "</table>", "<p></p>"};

// A name's words, each kept whole, so the name breaks only at its spaces.
const QString kBondiWords =
    "<span class=\"word\">iMac</span> <span class=\"word\">G3</span> <span "
    "class=\"word\">&</span> <span class=\"word\"><Bondi></span>";

TEST_F(ComparisonBuilderTest, NoModelsGiveTheFrameAlone) {
    EXPECT_EQ(page(false, {}), kOpening + QStringList{"</tr>"} + kClosing + QStringList{"</div>"});
}

TEST_F(ComparisonBuilderTest, OneModelForPrintHasItsPlainNameAndTheCredit) {
    const QStringList printed = page(true, {{"iMacs", 0}});
    EXPECT_EQ(headerCells(printed),
              QStringList({iconCell("Models64/imac.png"),
                           "<td class=\"modeltitle\">" + kBondiWords + "</td>"}));
    EXPECT_TRUE(
        printed.contains("<th scope=\"row\" class=specDescriptionDifference>Peripherals</th>"));
    EXPECT_TRUE(printed[printed.size() - 2].startsWith("<p><credit>Printed by Vellotrix, "));
    EXPECT_EQ(printed.last(), "</div>");

    const QStringList shown = page(false, {{"iMacs", 0}});
    EXPECT_EQ(headerCells(shown)[1],
              "<td class=\"modeltitle\"><a href=\"vltx://UUID-IMAC\">" + kBondiWords + "</a></td>");
    EXPECT_EQ(shown.size(), printed.size() - 1);
    EXPECT_EQ(shown.mid(shown.size() - 3), QStringList({"</table>", "<p></p>", "</div>"}));
}

TEST_F(ComparisonBuilderTest, TheLastModelsKeyChoosesTheMacSections) {
    const QStringList iMacLast = page(false, {{"MacBookPros", 0}, {"iMacs", 0}});
    EXPECT_TRUE(
        iMacLast.contains("<th scope=\"row\" class=\"specDescription\"><h2>Peripherals</h2></th>"));
    EXPECT_FALSE(
        iMacLast.contains("<th scope=\"row\" class=specDescriptionDifference>Keyboard</th>"));

    const QStringList proLast = page(false, {{"iMacs", 0}, {"macbookPROS", 0}});
    EXPECT_FALSE(
        proLast.contains("<th scope=\"row\" class=\"specDescription\"><h2>Peripherals</h2></th>"));
    EXPECT_EQ(proLast.count("<th scope=\"row\" class=specDescriptionDifference>Keyboard</th>"), 2);
    EXPECT_EQ(headerCells(proLast)[2], iconCell("Models64/mbp.png"));
}

TEST_F(ComparisonBuilderTest, TheIPodLayoutTestsTheLastModelsIcon) {
    addModel(
        "iPods",
        {{"ModelName", "touch"}, {"AppleFileIcon", "iPod touch.png"}, {"RAMLogicBoard", "256 MB"}});
    addModel("iPods", {{"ModelName", "nano"}, {"AppleFileIcon", "iPod nano.png"}});
    const QString memory = "<th scope=\"row\" class=specDescriptionDifference>Built-in Memory</th>";

    EXPECT_TRUE(page(false, {{"iPods", 1}, {"iPods", 0}}).contains(memory));
    EXPECT_FALSE(page(false, {{"iPods", 0}, {"iPods", 1}}).contains(memory));
}

TEST_F(ComparisonBuilderTest, EveryShownModelGetsBothHeaderCellsEvenWithoutItsIcon) {
    addModel("iMacs",
             {{"UUID", "UUID-2"}, {"ModelName", "No icon"}, {"AppleFileIcon", "gone.png"}});
    addModel("iMacs",
             {{"UUID", "UUID-3"}, {"ModelName", "Escaping"}, {"AppleFileIcon", "../imac.png"}});
    const QStringList cells = headerCells(
        page(false, {{"iMacs", 0}, {"iMacs", 1}, {"iMacs", 2}, {"iMacs", 0}, {"MacBookPros", 0}}));

    ASSERT_EQ(cells.size(), 10);
    EXPECT_EQ(cells[2], kNoIcon);
    EXPECT_EQ(cells[3],
              "<td class=\"modeltitle\"><a href=\"vltx://UUID-2\"><span "
              "class=\"word\">No</span> <span class=\"word\">icon</span></a></td>");
    EXPECT_EQ(cells[4], kNoIcon);
    EXPECT_EQ(cells[8], iconCell("Models64/mbp.png"));
}

TEST_F(ComparisonBuilderTest, DoubleDensityTakesTheLargeIconsAtTheSameSize) {
    addPicture("Models128/imac.png", 128, 128);
    useRetinaGraphics(true);

    EXPECT_EQ(headerCells(page(false, {{"iMacs", 0}}))[0], iconCell("Models128/imac.png"));
}

TEST_F(ComparisonBuilderTest, ModelsNamingNoRecordAreLeftOutAndTheCatalogIsUntouched) {
    const qint64 categories = catalogRoot()->count();
    const QStringList lines = page(
        false, {{"iMacs", 0}, {"iMacs", 7}, {"iMacs", -1}, {"Toasters", 0}, {"MacBookPros", 0}});

    EXPECT_EQ(headerCells(lines).size(), 4);
    EXPECT_EQ(lines.count("<th scope=\"row\" class=specDescriptionDifference>Keyboard</th>"), 2);
    EXPECT_EQ(catalogRoot()->count(), categories);
}

TEST_F(ComparisonBuilderTest, AStaleHeadingIsReplacedByOverview) {
    InfoWindowMethods::PendingHeader = "Left over";
    const QStringList lines = page(false, {{"iMacs", 0}});

    EXPECT_FALSE(lines.join('\n').contains("Left over"));
    EXPECT_TRUE(
        lines.contains("<th scope=\"row\" class=\"specDescription\"><h2>Peripherals</h2></th>"));
}

TEST_F(ComparisonBuilderTest, APageThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    ASSERT_TRUE(IWCWBuildComparison(false, {{"iMacs", 0}}));
    QFile old(specsheet::PageHandoverFile());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    const QByteArray caches = qgetenv("XDG_CACHE_HOME");
    const QString blocker = test::TestEnvironment::temporaryFolder() + "/not-a-folder";
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("XDG_CACHE_HOME", blocker.toUtf8());

    EXPECT_FALSE(IWCWBuildComparison(false, {{"MacBookPros", 0}}));

    qputenv("XDG_CACHE_HOME", caches);
    QFile after(specsheet::PageHandoverFile());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

}  // namespace

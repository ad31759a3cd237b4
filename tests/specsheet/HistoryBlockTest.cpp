/*
 * Checks the History page and the marketing block of the specification sheet against the steps or
 * HTML lines they produce. A test puts a model record, and where needed a history entry under the
 * same UUID, into the fixture's stores. It then compares either the trace of a named page or the
 * lines captured while single blocks run. The edition flag is static state that outlives a call,
 * so the marketing tests set it before they build anything.
 */
#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "specsheet/HistoryBlock.h"
#include "specsheet/MarketingBlock.h"
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "store/EditionFlag.h"
#include "store/plistDict.h"

namespace {

using sheettest::traceOf;

// The full History traces below begin with this empty value cell, ahead of the history text row.
const QString kOpening = "line <td class=\"specValue\"></td>";

class HistoryBlockTest : public sheettest::SheetFixture {
  protected:
    // Fills in the values behind the text, photo and icon credits, so that the category alone
    // decides which steps appear. Model and history entry are tied together by the UUID U. The
    // default credit wikipedia brings in the licence step, while Apple, used further down, does
    // not.
    void addCreditedModel(const QString& category, const char* textCredit = "wikipedia") {
        addModel(category, {{"UUID", "U"},
                            {"ImageCredit", "Ann"},
                            {"ImageCreditURL", "https://ann"},
                            {"ImageCreditLicense", "CC BY 2.0"},
                            {"ImageCreditLicenseURL", "https://lic"},
                            {"ImageSourceURL", "https://src"},
                            {"IconCredit", "Ian"},
                            {"IconCreditURL", "https://ian"}});
        addHistory("U", {{"HistoryText", "Story"},
                         {"HistoryTextCredit", textCredit},
                         {"HistoryTextCreditURL", "https://wiki"}});
    }
};

TEST_F(HistoryBlockTest, CreditStepsOfEveryPageGroup) {
    const QStringList licence = {
        "details Credit | Creative Commons Attribution-ShareAlike License | " +
        InfoWindowMethods::HistoryWikipediaLicenseURL};
    const QStringList photoCredit = {"details ImageTitle | Ann | https://ann"};
    const QStringList photoLicence = {
        "photo ImageCreditAndSource | CC BY 2.0 | https://lic | https://src"};
    // An icon credit takes two steps: the name and link from the record, then a licence whose text
    // and URL do not come from the record.
    const QStringList icon = {"details IconTitle | Ian | https://ian",
                              "details IconCredit | Creative Commons Attribution License | " +
                                  InfoWindowMethods::HistoryIconLicenseURL};
    struct Case {
        const char* category;
        QStringList steps;
    };
    const QStringList fourToSix = licence + photoCredit + photoLicence;
    // Page groups use different parts of the same credits. Cameras shows the photo credit but no
    // text licence, Printers leaves out the photo licence, and Scanners goes straight from the
    // title to the marketing block, although its record is filled in like the others.
    for (const Case& c : {Case{"AppleSeries", fourToSix},
                          Case{"PowerMacs", fourToSix},
                          Case{"Displays", fourToSix},
                          Case{"Storage", fourToSix},
                          Case{"Components", fourToSix + icon},
                          Case{"miceandkeyboards", fourToSix + icon},
                          Case{"Printers", licence + photoCredit},
                          Case{"Cameras", photoCredit},
                          Case{"Scanners", {}},
                          Case{"Newtons", licence},
                          Case{"iPadAirs", licence},
                          Case{"VisionPro", licence},
                          Case{"Watches", licence},
                          Case{"iPods", licence},
                          Case{"ProApps", licence},
                          Case{"AppleHomeViews", licence},
                          Case{"AppleTVs", licence},
                          Case{"WiFiBaseStations", licence},
                          Case{"Speakers", licence},
                          Case{"Telecom", licence}}) {
        SCOPED_TRACE(c.category);
        addCreditedModel(c.category);
        // No category appears twice in the list, so the model just added is at index 0.
        EXPECT_EQ(traceOf(c.category, 0, "History"),
                  QStringList({kOpening, "History | HistoryText",
                               "details Title | wikipedia | https://wiki"}) +
                      c.steps + QStringList({"marketing"}));
    }
}

TEST_F(HistoryBlockTest, EachCreditStepHasItsOwnCondition) {
    // An empty ImageCredit drops the photo credit step, yet the photo licence step still runs
    // because ImageCreditLicense has a value. The absent URLs stay in the trace as empty parts.
    addModel("iMacs", {{"UUID", "U"}, {"ImageCreditLicense", "CC0"}, {"ImageCredit", ""}});
    addHistory("U", {{"HistoryTextCredit", "Apple"}});
    EXPECT_EQ(traceOf("iMacs", 0, "History"),
              QStringList({kOpening, "History | HistoryText", "details Title | Apple | ",
                           "photo ImageCreditAndSource | CC0 |  | ", "marketing"}));
}

TEST_F(HistoryBlockTest, HistoryPageOfAModelWithoutEntry) {
    plistDict* record = addModel("iMacs", {{"UUID", "U"}});
    const QStringList page = builtPage("iMacs", 0, "History");
    EXPECT_EQ(page.mid(0, 4),
              QStringList({"<div id=\"infowindow\" class=\"panel\">", "<table class=\"specTable\">",
                           "<tr>", "<td class=\"specValue\"></td>"}));
    EXPECT_EQ(page.mid(4, 5), QStringList({"<tr>", "<td></td>", "<td></td>", "</tr>", "<tr>"}));
    // Without a history entry the source line keeps its frame around an empty link.
    EXPECT_EQ(page[9],
              "<td class=\"specValueHistory\"><historySource>History by <a href=\"\"></a>"
              "</historySource></td>");
    // Building the page must not store an entry for the missing UUID, nor add the absent credit
    // keys to the model, whose one key stays UUID.
    EXPECT_FALSE(historyRoot()->child("Index")->Exists("U"));
    EXPECT_EQ(record->count(), 1);
}

class MarketingBlockTest : public sheettest::SheetFixture {
  protected:
    QStringList block(bool storeEdition, sheettest::Fields fields) {
        InfoWindowMethods::VellotrixMAS = storeEdition;
        record_ = addModel("iMacs", fields);
        // Repeated calls in one test append to the same category, so the newest record has the
        // last index. record_ moves along with it, and Exists checks made after a call concern
        // that record.
        const qint64 index = catalogRoot()->child("iMacs")->count() - 1;
        return linesOf([&] { InfoWindowMethods::IWAddProjectNameTagline("iMacs", index); });
    }
    // The headings and label cells of the block.
    static QStringList labels(const QStringList& lines) {
        const QString prefix = "<th scope=\"row\" class=\"specDescription\">";
        QStringList found;
        // The loop variable is a copy because remove() edits a QString in place.
        for (QString line : lines) {
            if (line.startsWith(prefix)) {
                found << line.remove(prefix).remove("<h2>").remove("</h2>").remove("</th>");
            }
        }
        return found;
    }
    plistDict* record_ = nullptr;
};

TEST_F(MarketingBlockTest, FullEdition) {
    const QStringList codenameOnly = block(false, {{"Codename", "Kihei"}});
    EXPECT_EQ(codenameOnly.mid(0, 3),
              QStringList({"</table>", "<table class=\"specTable\">", "<tr>"}));
    // The lines are joined without a separator so that two neighbouring empty cells form one
    // match. Sixteen lines hold four spacer rows of four lines: two cells, a closing tag and the
    // next opening tag.
    EXPECT_EQ(codenameOnly.mid(3, 16).join("").count("<td></td><td></td>"), 4);
    EXPECT_EQ(labels(codenameOnly), QStringList({"Project Name and Marketing", "Project Name"}));
    EXPECT_TRUE(codenameOnly.contains("<td class=\"specValue\">Kihei</td>"));
    EXPECT_FALSE(record_->Exists("Tagline"));

    EXPECT_EQ(labels(block(false, {{"Tagline", "Think."}, {"ApplePressReleaseURL", "https://pr"}})),
              QStringList({"Project Name and Marketing", "Tagline", "Press Release"}));
    EXPECT_FALSE(record_->Exists("Codename"));
    // An empty Codename still gets its row: the key exists, and the Tagline has opened the block.
    EXPECT_EQ(labels(block(false, {{"Codename", ""}, {"Tagline", "Think."}})),
              QStringList({"Project Name and Marketing", "Project Name", "Tagline"}));
    // Without a Tagline, neither an empty Codename nor the press release link opens the block.
    EXPECT_TRUE(block(false, {{"Codename", ""}, {"ApplePressReleaseURL", "https://pr"}}).isEmpty());
}

TEST_F(MarketingBlockTest, StoreEdition) {
    // In the store edition a Codename does not open the block, so without a Tagline the press
    // release link is dropped too.
    EXPECT_TRUE(
        block(true, {{"Codename", "Kihei"}, {"ApplePressReleaseURL", "https://pr"}}).isEmpty());
    const QStringList lines = block(
        true,
        {{"Codename", "Kihei"}, {"Tagline", "Think."}, {"ApplePressReleaseURL", "https://pr"}});
    // The Tagline opens the block under a shorter heading, and the Project Name row stays out
    // although the record has a Codename.
    EXPECT_EQ(labels(lines), QStringList({"Marketing", "Tagline", "Press Release"}));
    EXPECT_TRUE(lines.contains(
        "<td class=\"specValue\"><a href=\"https://pr\">Apple Press Release</a></td>"));
}

TEST_F(MarketingBlockTest, RowsContinueTheAlternation) {
    InfoWindowMethods::VellotrixMAS = false;
    addModel("iMacs", {{"A", "a"}, {"B", "b"}, {"Codename", "Kihei"}});
    // The two entries and the block run inside one capture, so the block takes over the row
    // alternation where the entries left it.
    const QStringList lines = linesOf([] {
        InfoWindowMethods::IWCreateEntry("A", "iMacs", 0, "A");
        InfoWindowMethods::IWCreateEntry("B", "iMacs", 0, "B");
        InfoWindowMethods::IWAddProjectNameTagline("iMacs", 0);
    });
    // A row's opening tag is the line just before its label cell, hence the step back by one.
    EXPECT_EQ(
        lines[lines.indexOf("<th scope=\"row\" class=\"specDescription\">Project Name</th>") - 1],
        "<tr>");
}

}  // namespace

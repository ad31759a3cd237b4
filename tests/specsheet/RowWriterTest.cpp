#include <gtest/gtest.h>

#include "SheetFixture.h"
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "store/VXError.h"
#include "store/plistDict.h"

namespace {

using namespace InfoWindowMethods;

class RowWriterTest : public sheettest::SheetFixture {
  protected:
    RowWriterTest() {
        record_ = addModel("iMacs", {{"UUID", "U-1"},
                                     {"Empty", ""},
                                     {"Dashes", "--"},
                                     {"Markup", "one<br>two"},
                                     {"SupportStatus", "Vintage"}});
        record_->AddChild("Dictionary");
    }

    void entry(const QString& label, const QString& key) { IWCreateEntry(label, "iMacs", 0, key); }

    plistDict* record_ = nullptr;
};

TEST_F(RowWriterTest, RowsForPresentFieldsAlternateAcrossHeadings) {
    const QStringList lines = linesOf([&] {
        entry("Empty", "Empty");
        entry("Absent", "Absent");
        IWAddHeading("Overview");
        entry("Dashes", "Dashes");
        entry("Dictionary", "Dictionary");
        entry("Markup", "Markup");
    });
    EXPECT_EQ(lines,
              QStringList({"<tr>",
                           "<th scope=\"row\" class=\"specDescription\">Empty</th>",
                           "<td class=\"specValue\"></td>",
                           "</tr>",
                           "<tr>",
                           "<td></td>",
                           "<td></td>",
                           "</tr>",
                           "<tr>",
                           "<td></td>",
                           "<td></td>",
                           "</tr>",
                           "<tr>",
                           "<th scope=\"row\" class=\"specDescription\"><h2>Overview</h2></th>",
                           "<td class=\"specValue\"></td>",
                           "</tr>",
                           "<tr class=\"odd\">",
                           "<th scope=\"row\" class=\"specDescription\">Dashes</th>",
                           "<td class=\"specValue\">--</td>",
                           "</tr>",
                           "<tr>",
                           "<th scope=\"row\" class=\"specDescription\">Dictionary</th>",
                           "<td class=\"specValue\"></td>",
                           "</tr>",
                           "<tr class=\"odd\">",
                           "<th scope=\"row\" class=\"specDescription\">Markup</th>",
                           "<td class=\"specValue\">one<br>two</td>",
                           "</tr>"}));
    EXPECT_FALSE(record_->Exists("Absent"));
}

TEST_F(RowWriterTest, LabelCellsAndSpecialLabelsInAnyCase) {
    addPicture("SupportStatus/Vintage.png", 16, 16);
    addHistory("U-1", {{"HistoryText", "Once upon a time"}});
    const QStringList lines = linesOf([&] {
        entry("support STATUS", "SupportStatus");
        entry("history", "HistoryText");
        entry("VERSIONSTABLE", "Empty");
    });
    EXPECT_EQ(lines[1], "<th scope=\"row\" class=\"specDescription\">support STATUS</th>");
    EXPECT_TRUE(lines[2].contains("SupportStatus/Vintage.png\" width=\"16\" height=\"16\""));
    EXPECT_EQ(lines[4], "<tr class=\"odd\">");
    EXPECT_EQ(lines[5], "<td class=\"specValueHistory\">Once upon a time</td>");
    EXPECT_EQ(lines[7], "<tr>");
    EXPECT_EQ(lines[8], "<th></th><td>");
    EXPECT_FALSE(lines.join('\n').contains("specDescription\">history"));
    EXPECT_FALSE(lines.join('\n').contains("specDescription\">VERSIONSTABLE"));
}

TEST_F(RowWriterTest, HistoryTextIsFoundInTheHistoryDocument) {
    record_->SetString("HistoryText", "in the record");
    EXPECT_FALSE(IWCheckForContent("iMacs", 0, "HistoryText"));
    addHistory("U-1", {{"HistoryText", ""}});
    EXPECT_FALSE(IWCheckForContent("iMacs", 0, "historytext"));
    addHistory("U-1", {{"HistoryText", "text"}});
    EXPECT_TRUE(IWCheckForContent("iMacs", 0, "historytext"));
    addModel("iMacs", {{"UUID", "U-2"}});
    EXPECT_FALSE(IWCheckForContent("iMacs", 1, "HistoryText"));
    EXPECT_FALSE(historyRoot()->child("Index")->Exists("U-2"));
}

TEST_F(RowWriterTest, NoRecordWritesNoRowAndKeepsTheAlternation) {
    const QStringList lines = linesOf([&] {
        entry("Empty", "Empty");
        IWCreateEntry("Empty", "iMacs", 7, "Empty");
        IWCreateEntry("Empty", "NoSuchCategory", 0, "Empty");
        entry("Dashes", "Dashes");
    });
    EXPECT_EQ(lines.count(), 8);
    EXPECT_EQ(lines[4], "<tr class=\"odd\">");
    EXPECT_FALSE(catalogRoot()->Exists("NoSuchCategory"));
}

TEST_F(RowWriterTest, PendingHeadingIsReplacedAndFlushedOnce) {
    const QStringList lines = linesOf([&] {
        IWCWAddHeading("First", false);
        IWCWAddHeading("Second", false);
        IWCWAddHeading("ignored", true);
    });
    EXPECT_EQ(
        lines.mid(8),
        QStringList({"<tr>", "<th scope=\"row\" class=\"specDescription\"><h2>Second</h2></th>",
                     "<td class=\"specValue\"><span class=\"line\"></span></td>", "</tr>"}));
    EXPECT_TRUE(PendingHeader.isEmpty());
}

TEST_F(RowWriterTest, WritingWithoutAnOpenPageIsAnError) {
    EXPECT_THROW(IWCWAddSpace(), VXError);
    EXPECT_THROW(entry("Empty", "Empty"), VXError);
}

}  // namespace

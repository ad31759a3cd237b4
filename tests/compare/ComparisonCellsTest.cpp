#include <gtest/gtest.h>

#include <QUrl>

#include "SheetFixture.h"
#include "compare/ComparisonRows.h"
#include "store/plistDict.h"

namespace {

// The value cells of the three special rows, seen through the row writer.
class ComparisonCellsTest : public sheettest::SheetFixture {
  protected:
    // The value cells of the row, the pictures' folder written as "IMAGES".
    QStringList valueCells(const std::vector<const plistDict*>& records, const QString& label,
                           const QString& key) {
        compare::ComparisonRows rows(records);
        const QString images = QUrl::fromLocalFile(imagesFolder()).toString();
        QStringList values;
        for (QString line : linesOf([&] { rows.IWCWCreateEntry(label, key); })) {
            if (line.startsWith("<td")) {
                values << line.replace(images, "IMAGES");
            }
        }
        return values;
    }
};

TEST_F(ComparisonCellsTest, SupportStatusShowsItsOwnPictureAndTheShownText) {
    addPicture("SupportStatus/Mixed2.png", 16, 16);
    addPicture("SupportStatus/Mixed3.png", 16, 16);
    addPicture("SupportStatus/--.png", 16, 16);
    const plistDict* mixed2 = addModel("iMacs", {{"SupportStatus", "Mixed2"}});
    const plistDict* mixed3 = addModel("iMacs", {{"SupportStatus", "Mixed3"}});
    const plistDict* capitals = addModel("iMacs", {{"SupportStatus", "MIXED2"}});
    const plistDict* none = addModel("iMacs", {});
    const plistDict* unknown = addModel("iMacs", {{"SupportStatus", "Withdrawn"}});
    const plistDict* escaping = addModel("iMacs", {{"SupportStatus", "../Mixed2"}});

    EXPECT_EQ(valueCells({mixed2, mixed3, capitals, none, unknown, escaping}, "Support Status",
                         "SupportStatus"),
              QStringList({"<td class=\"specDifference\"><img src=\"IMAGES/SupportStatus/"
                           "Mixed2.png\" width=\"16\" height=\"16\"  class=\"imgFloatLeft\">Mixed"
                           "</td>",
                           "<td class=\"specDifference\"><img src=\"IMAGES/SupportStatus/"
                           "Mixed3.png\" width=\"16\" height=\"16\"  class=\"imgFloatLeft\">Mixed"
                           "</td>",
                           "<td class=\"specDifference\">Mixed</td>",
                           "<td class=\"specDifference\"><img src=\"IMAGES/SupportStatus/"
                           "--.png\" width=\"16\" height=\"16\"  class=\"imgFloatLeft\">--</td>",
                           "<td class=\"specDifference\">Withdrawn</td>",
                           "<td class=\"specDifference\">../Mixed2</td>"}));
    EXPECT_FALSE(none->Exists("SupportStatus"));
}

TEST_F(ComparisonCellsTest, InitialPriceCarriesTheFlagOfTheMatchedCurrencyCode) {
    addPicture("Flags32/EUR.png", 32, 32);
    preferences()->SetString("Currency", "eur");
    const plistDict* priced = addModel("iMacs", {{"PurchasePriceEUR", "1.299 €"}});
    const plistDict* missing = addModel("iMacs", {});
    const plistDict* empty = addModel("iMacs", {{"PurchasePriceEUR", ""}});
    const QString flag =
        "<img src=\"IMAGES/Flags32/EUR.png\" width=\"16\" height=\"16\" "
        "class=\"imgFloatLeft\">";

    EXPECT_EQ(valueCells({priced, missing, empty}, "Initial Price", "PurchasePriceEUR"),
              QStringList({"<td class=\"specDifference\">" + flag + "1.299 €</td>",
                           "<td class=\"specDifference\">" + flag + "--</td>",
                           "<td class=\"specDifference\">" + flag + "</td>"}));
    EXPECT_FALSE(missing->Exists("PurchasePriceEUR"));
}

TEST_F(ComparisonCellsTest, AMissingFlagLeavesThePriceOnItsOwn) {
    const plistDict* priced = addModel("iMacs", {{"PurchasePriceUSD", "$1,299"}});

    EXPECT_EQ(valueCells({priced}, "Initial Price", "PurchasePriceUSD"),
              QStringList{"<td class=\"specDifference\">$1,299</td>"});
    EXPECT_EQ(preferences()->GetString("Currency"), "USD");
}

TEST_F(ComparisonCellsTest, ColorsShowASwatchAndNameForEveryColourId) {
    plistDict* details = catalogRoot()->child("VellotrixData")->child("ColorDetails");
    details->child("blue")->SetString("Value", "3366CC");
    details->child("blue")->SetString("Name", "Blue");
    details->child("silver")->SetString("Value", "E3E4E5");
    details->child("silver")->SetString("Name", "Silver");
    const qint64 colours = details->count();
    plistDict* three = addModel("iMacs", {{"Colors", "Blue, Silver"}});
    three->AddArray("ColorValue");
    for (const char* id : {"blue", "silver", "teal"}) {
        three->child("ColorValue")->AppendString(id);
    }
    plistDict* emptyArray = addModel("iMacs", {{"Colors", "None"}});
    emptyArray->AddArray("ColorValue");
    const plistDict* textOnly = addModel("iMacs", {{"Colors", "Bondi Blue"}});
    const plistDict* neither = addModel("iMacs", {});

    const QStringList cells =
        valueCells({three, emptyArray, textOnly, neither}, "Colors", "Colors");

    EXPECT_EQ(cells, QStringList({"<td class=\"specDifference\">"
                                  "<span style=\"white-space: nowrap\"><span class=\"colorCircle\" "
                                  "style=\"background-color:#3366CC\"></span>"
                                  "<span>Blue</span></span>&nbsp;&nbsp;<wbr>"
                                  "<span style=\"white-space: nowrap\"><span class=\"colorCircle\" "
                                  "style=\"background-color:#E3E4E5\"></span>"
                                  "<span>Silver</span></span>&nbsp;&nbsp;<wbr>"
                                  "<span style=\"white-space: nowrap\"><span class=\"colorCircle\" "
                                  "style=\"background-color:#\"></span>"
                                  "<span></span></span>&nbsp;&nbsp;<wbr></td>",
                                  "<td class=\"specDifference\"></td>",
                                  "<td class=\"specDifference\">Bondi Blue</td>",
                                  "<td class=\"specDifference\">--</td>"}));
    EXPECT_EQ(details->count(), colours);
}

}  // namespace

/*
 * Checks how a finished HTML page is put together from a template, a style sheet, a script, a
 * title and the model details. FillPageTemplate does the replacing; the four page functions choose
 * the pieces for the model window, the comparison and the two printed pages, and take font sizes
 * from the preferences where they apply. The fixture therefore has to register a preferences
 * document before those functions run. The last test covers the file that carries a page from its
 * writer to a single reader.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "PreferencesDocument.h"
#include "SheetFixture.h"
#include "specsheet/ModelSheets.h"
#include "specsheet/PageFindScript.h"
#include "specsheet/PageHandover.h"
#include "specsheet/PageTemplate.h"
#include "specsheet/PageUsers.h"
#include "support/TestEnvironment.h"

namespace {

using specsheet::PagePieces;

// Holds one placeholder for each of the four pieces. The title comes first so that tests can check
// it with startsWith.
const QString kTemplate = QStringLiteral(
    "<title>%PageTitle%</title><style>%CSS%</style>%JS%<body>\n%ModelDetails%</body>");

QString shippedTemplate() {
    QFile file(test::TestEnvironment::buildResources() + "/modelTemplate.html");
    // ASSERT_TRUE cannot be used in a function that returns a value. If the file does not open,
    // the template is empty and the caller's checks fail as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

TEST(PageTemplateFill, PlaceholdersInAnyCaseAreFilledOnce) {
    // The pieces are given in the order body, sheet, script, title. Only the first match of a
    // placeholder is replaced, so the second %ModelDetails% stays in the page as text.
    const QString page = specsheet::FillPageTemplate(
        "<title>%pagetitle%</title><style>%Css%</style>%js%<body>\n%MODELDETAILS% %ModelDetails%",
        {"BODY", "SHEET", "SCRIPT", QString("Title")});
    EXPECT_EQ(page, "<title>Title</title><style>SHEET</style>SCRIPT<body>\nBODY %ModelDetails%");
}

TEST(PageTemplateFill, InsertedTextIsNeverSearchedForPlaceholders) {
    // Every non-empty piece contains another piece's placeholder. Replacing one after the other
    // over the growing page would put the sheet into the title, for example; the result must show
    // the inserted text untouched. The empty script simply makes %JS% disappear.
    const QString page = specsheet::FillPageTemplate(
        kTemplate, {"<p>%CSS% %JS% %PageTitle%</p>", "a::after { content: '%ModelDetails%'; }",
                    QString(), QString("%CSS%")});
    EXPECT_EQ(page,
              "<title>%CSS%</title><style>a::after { content: '%ModelDetails%'; }</style>"
              "<body>\n<p>%CSS% %JS% %PageTitle%</p></body>");
}

TEST(PageTemplateFill, TitleIsTextAndAnUnsetTitleStays) {
    // The title is escaped, so markup in a name cannot end the title element. An unset title
    // differs from an empty one: its placeholder stays in the page.
    EXPECT_TRUE(specsheet::FillPageTemplate(kTemplate, {"", "", "", QString("</title><script>")})
                    .startsWith("<title>&lt;/title&gt;&lt;script&gt;</title>"));
    EXPECT_TRUE(specsheet::FillPageTemplate(kTemplate, {"", "", "", std::nullopt})
                    .startsWith("<title>%PageTitle%</title>"));
}

TEST(PageTemplateFill, MissingTemplateOrPlaceholderLeavesThePieceOut) {
    // Without a template the result is empty rather than the bare pieces, and a piece whose
    // placeholder is absent is dropped without an error.
    EXPECT_EQ(specsheet::FillPageTemplate(QString(), {"BODY", "SHEET", "JS", QString("T")}),
              QString());
    EXPECT_EQ(specsheet::FillPageTemplate("<body>%ModelDetails%</body>",
                                          {"BODY", "SHEET", "JS", QString("T")}),
              "<body>BODY</body>");
}

TEST(PageTemplateFill, ShippedTemplateHasOneLineBreakBeforeTheBody) {
    const QString page = specsheet::FillPageTemplate(
        shippedTemplate(),
        {"<div id=\"infowindow\" class=\"panel\">", "SHEET", "SCRIPT", QString("Title")});
    EXPECT_TRUE(page.contains("<body>\n<div id=\"infowindow\""));
    EXPECT_LT(page.indexOf("SHEET"), page.indexOf("</head>"));
    EXPECT_LT(page.indexOf("SCRIPT"), page.indexOf("</head>"));
    EXPECT_TRUE(page.contains("<title>Title</title>"));
    // Catches a placeholder in the shipped template that none of the four pieces fills.
    EXPECT_FALSE(page.contains(QRegularExpression("%\\w+%")));
}

// Which sheet, font sizes, script and title each of the four users puts into the page.
class PageUsersTest : public ::testing::Test {
  protected:
    // Test fixtures are constructed anew for each test, so a SourceText set in one test does not
    // reach the next.
    sheettest::PreferencesDocument preferences_;
    const QString details_ = "<div id=\"infowindow\" class=\"panel\"></div>";
};

TEST_F(PageUsersTest, ModelWindowSheetFollowsTheAppearance) {
    const QString light = specsheet::ModelWindowPage(kTemplate, details_, false);
    const QString dark = specsheet::ModelWindowPage(kTemplate, details_, true);
    // The light sheet starts directly with its first rule, while the dark one puts a color-scheme
    // rule in front. The opening of the style element is thus enough to tell them apart.
    EXPECT_TRUE(light.contains("<style>\n.modeltitle"));
    EXPECT_TRUE(light.contains("color: #005FCC"));
    EXPECT_TRUE(dark.contains("<style>:root { color-scheme: dark;"));
    EXPECT_TRUE(dark.contains("color: #6AB2FF"));
    for (const QString& page : {light, dark}) {
        EXPECT_TRUE(page.contains(specsheet::PageFindScript()));
        // The model window passes no title, so the placeholder is still there afterwards.
        EXPECT_TRUE(page.contains("<title>%PageTitle%</title>"));
        EXPECT_TRUE(page.contains(details_));
        EXPECT_FALSE(page.contains("-apple-system"));
    }
}

TEST_F(PageUsersTest, ModelWindowFontSizesFollowSourceText) {
    struct Case {
        const char* sourceText;  // nullptr: missing
        const char* small;
        const char* large;
    };
    // "Large" in any case gives 13 and 16 pixels; everything else, including the unknown "Huge"
    // and a missing value, gives 11 and 13.
    for (const Case& c : {Case{"Large", "13px", "16px"}, Case{"large", "13px", "16px"},
                          Case{"Small", "11px", "13px"}, Case{"Huge", "11px", "13px"},
                          Case{nullptr, "11px", "13px"}}) {
        SCOPED_TRACE(c.sourceText ? c.sourceText : "missing");
        // The previous round leaves its value behind, so it is removed first; otherwise the
        // nullptr case would see "Huge" instead of a missing key.
        if (preferences_.root()->Exists("SourceText")) {
            preferences_.root()->Remove("SourceText");
        }
        if (c.sourceText) {
            preferences_.root()->SetString("SourceText", c.sourceText);
        }
        const QString page = specsheet::ModelWindowPage(kTemplate, details_, false);
        // The text after the size ties it to one particular rule, so swapped small and large sizes
        // would be noticed.
        EXPECT_TRUE(page.contains(QString("font-size: %1; text-align: left").arg(c.small)));
        EXPECT_TRUE(page.contains(
            QString("font-size: %1; font-weight: bold; text-transform").arg(c.large)));
        EXPECT_FALSE(page.contains("Font%"));
    }
    // The last round ran without the key, so this value was written by the page function itself as
    // the default.
    EXPECT_EQ(preferences_.root()->GetValue("SourceText"), "Small");
}

TEST_F(PageUsersTest, ComparisonUsesItsOwnSheetAndFixedSizes) {
    // The sheet comes from the caller, and its size placeholders are matched in any case just like
    // those of the template.
    const QString sheet = "td { font-size: %SmallFont%; } th { font-size: %LARGEFONT%; }";
    EXPECT_TRUE(specsheet::ComparisonPage(kTemplate, details_, sheet)
                    .contains("td { font-size: 11px; } th { font-size: 13px; }"));
    // The first page was made without a SourceText and got 11 and 13 pixels; with "LARGE" the same
    // sheet gets 13 and 16.
    preferences_.root()->SetString("SourceText", "LARGE");
    const QString page = specsheet::ComparisonPage(kTemplate, details_, sheet);
    EXPECT_TRUE(page.contains("td { font-size: 13px; } th { font-size: 16px; }"));
    EXPECT_TRUE(page.contains(specsheet::PageFindScript()));
    EXPECT_TRUE(page.contains("<title>%PageTitle%</title>"));
}

TEST_F(PageUsersTest, PrintedPagesAreLightWithoutScriptAndTitled) {
    // This setting would give 13 and 16 pixels in the model window. Printed pages must ignore it
    // and keep 11 and 13.
    preferences_.root()->SetString("SourceText", "Large");
    const QString model = specsheet::PrintedModelPage(kTemplate, details_, "iMac G3");
    const QString entry =
        specsheet::PrintedMyModelPage(kTemplate, details_, "<b>Office & Home</b>");
    for (const QString& page : {model, entry}) {
        EXPECT_TRUE(page.contains("<style>\n.modeltitle"));
        EXPECT_TRUE(page.contains("font-size: 11px;"));
        EXPECT_TRUE(page.contains("font-size: 13px; font-weight: bold; text-transform"));
        EXPECT_FALSE(page.contains("<script>"));
    }
    EXPECT_TRUE(model.startsWith("<title>iMac G3</title>"));
    // The name of an entry is used as text: its tags and its ampersand both arrive escaped in the
    // title.
    EXPECT_TRUE(entry.startsWith("<title>&lt;b&gt;Office &amp; Home&lt;/b&gt;</title>"));
}

TEST_F(PageUsersTest, GoldenPrintedPage) {
    QFile body(test::fixturePath("specsheet/MacGeneral.html"));
    // Stops the test at once, since comparing a page with empty details would only hide the real
    // cause.
    ASSERT_TRUE(body.open(QIODevice::ReadOnly));
    sheettest::expectGolden(
        specsheet::PrintedModelPage(shippedTemplate(), QString::fromUtf8(body.readAll()),
                                    "iMac G3 (Bondi Blue)"),
        "PrintedMacGeneral.html");
}

TEST(PageHandover, WrittenWholeAndTakenOnce) {
    // Relies on no page being left over from an earlier test, as the file is shared by the whole
    // program.
    EXPECT_FALSE(specsheet::TakePageHandover().has_value());
    ASSERT_TRUE(specsheet::WritePageHandover("<div>\nÄpfel\n</div>\n"));
    // The second write replaces the first page completely instead of being appended to it.
    ASSERT_TRUE(specsheet::WritePageHandover("<div>\nBirnen\n</div>\n"));
    EXPECT_EQ(specsheet::TakePageHandover(), "<div>\nBirnen\n</div>\n");
    // Taking the page deletes the file, which is why a second attempt finds nothing.
    EXPECT_FALSE(QFile::exists(specsheet::PageHandoverFile()));
    EXPECT_FALSE(specsheet::TakePageHandover().has_value());
}

}  // namespace

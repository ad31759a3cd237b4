/*
 * Puts together the whole page for the model window, the comparison window and printing, which
 * differ in sheet, font sizes, scripts and title. Each path first fills the font sizes into its
 * sheet and then passes the sheet to FillPageTemplate. That order is needed because the template
 * pass does not look inside inserted pieces, so a font placeholder left in the sheet would reach
 * the page.
 */
#include "specsheet/PageUsers.h"

#include "platform/SystemFonts.h"
#include "specsheet/ModelSheets.h"
#include "specsheet/PageFindScript.h"
#include "specsheet/WholeWordsScript.h"
#include "store/Preferences.h"

namespace specsheet {

namespace {

PageFontSizes pixelSizes(int small, int large) {
    return {QString::number(small) + QStringLiteral("px"),
            QString::number(large) + QStringLiteral("px")};
}

// Any value other than "Large", compared ignoring case, counts as small, as does a missing
// preference through its default.
bool largeTextChosen() {
    const QString sourceText =
        store::preferences().string(QStringLiteral("SourceText"), QStringLiteral("Small"));
    return sourceText.compare(QStringLiteral("Large"), Qt::CaseInsensitive) == 0;
}

// Shared by both print functions. The empty script still takes the place of "%JS%", so the
// placeholder does not show up in the printed page.
QString printedPage(const QString& pageTemplate, const QString& details, const QString& title) {
    return FillPageTemplate(
        pageTemplate,
        {details, ApplyFontSizes(LightModelSheet(), pixelSizes(11, 13)), QString(), title});
}

}  // namespace

PageFontSizes ModelWindowFontSizes() {
    if (largeTextChosen()) {
        return pixelSizes(13, 16);
    }
    // Only the large choice has fixed numbers here; otherwise the sizes follow the platform's
    // constants, unlike the fixed 11 and 13 of the comparison.
    return pixelSizes(platform::SmallSystemFontSize, platform::RegularSystemFontSize);
}

QString ModelWindowPage(const QString& pageTemplate, const QString& details, bool darkAppearance) {
    const QString sheet = darkAppearance ? DarkModelSheet() : LightModelSheet();
    return FillPageTemplate(pageTemplate, {details, ApplyFontSizes(sheet, ModelWindowFontSizes()),
                                           PageFindScript(), std::nullopt});
}

QString ComparisonPage(const QString& pageTemplate, const QString& details,
                       const QString& comparisonSheet) {
    const PageFontSizes sizes = largeTextChosen() ? pixelSizes(13, 16) : pixelSizes(11, 13);
    // Both scripts share the one "%JS%" place, so they are joined into a single piece with the
    // find script first.
    return FillPageTemplate(pageTemplate, {details, ApplyFontSizes(comparisonSheet, sizes),
                                           PageFindScript() + WholeWordsScript(), std::nullopt});
}

QString PrintedModelPage(const QString& pageTemplate, const QString& details,
                         const QString& modelName) {
    return printedPage(pageTemplate, details, modelName);
}

QString PrintedMyModelPage(const QString& pageTemplate, const QString& details,
                           const QString& description) {
    return printedPage(pageTemplate, details, description);
}

}  // namespace specsheet

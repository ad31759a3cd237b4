#pragma once

#include <QString>
#include <optional>

namespace specsheet {

// What goes into the page template (resources/modelTemplate.html): "%ModelDetails%" in
// the body, "%CSS%", "%JS%" and "%PageTitle%" in the head.
struct PagePieces {
    QString details;               // the page body
    QString css;                   // a style sheet with its font sizes filled in
    QString js;                    // the find script, or empty
    std::optional<QString> title;  // plain text; none leaves "%PageTitle%" in the page
};

// Fills the first occurrence of each placeholder, found ignoring case, in one pass over
// the template: what the pieces bring in is never searched, so a placeholder word in a
// page body or a style sheet stays as it is. A placeholder the template lacks is left out.
// The title is HTML-escaped.
QString FillPageTemplate(const QString& pageTemplate, const PagePieces& pieces);

// The two page font sizes, as CSS lengths ("11px").
struct PageFontSizes {
    QString small;
    QString large;
};

// The sheet with every "%SmallFont%" and "%LargeFont%" replaced.
QString ApplyFontSizes(QString sheet, const PageFontSizes& sizes);

}  // namespace specsheet

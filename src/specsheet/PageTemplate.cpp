/*
 * Builds a page by noting where each placeholder stands in the untouched template, then joining
 * template slices and pieces in one forward pass. Every search runs on the template alone, so text
 * that a piece brings in can hold placeholder words without being changed. The font sizes of a
 * style sheet are a separate replacement, which has to be done before the sheet becomes a piece.
 */
#include "specsheet/PageTemplate.h"

#include <algorithm>
#include <vector>

namespace specsheet {

namespace {

struct Insertion {
    qsizetype position;
    qsizetype length;
    QString text;
};

// Records only the first match; when indexOf gives -1 nothing is recorded and the piece does not
// appear in the page.
void addInsertion(std::vector<Insertion>& insertions, const QString& pageTemplate,
                  const QString& placeholder, const QString& text) {
    const qsizetype position = pageTemplate.indexOf(placeholder, 0, Qt::CaseInsensitive);
    if (position >= 0) {
        insertions.push_back({position, placeholder.size(), text});
    }
}

}  // namespace

QString FillPageTemplate(const QString& pageTemplate, const PagePieces& pieces) {
    std::vector<Insertion> insertions;
    addInsertion(insertions, pageTemplate, QStringLiteral("%ModelDetails%"), pieces.details);
    addInsertion(insertions, pageTemplate, QStringLiteral("%CSS%"), pieces.css);
    addInsertion(insertions, pageTemplate, QStringLiteral("%JS%"), pieces.js);
    if (pieces.title) {
        addInsertion(insertions, pageTemplate, QStringLiteral("%PageTitle%"),
                     pieces.title->toHtmlEscaped());
    }
    // The insertions were gathered in the order of the calls above, but the copy loop moves
    // forward only, so it needs them by rising position.
    std::sort(insertions.begin(), insertions.end(),
              [](const Insertion& a, const Insertion& b) { return a.position < b.position; });
    QString page;
    page.reserve(pageTemplate.size() + pieces.details.size() + pieces.css.size() +
                 pieces.js.size());
    // End of the template part already used: with "%CSS%" at 10, the loop copies 0 to 9, adds the
    // sheet and goes on from 15.
    qsizetype copied = 0;
    for (const Insertion& insertion : insertions) {
        page += QStringView(pageTemplate).mid(copied, insertion.position - copied);
        page += insertion.text;
        copied = insertion.position + insertion.length;
    }
    page += QStringView(pageTemplate).mid(copied);
    return page;
}

QString ApplyFontSizes(QString sheet, const PageFontSizes& sizes) {
    sheet.replace(QStringLiteral("%SmallFont%"), sizes.small, Qt::CaseInsensitive);
    sheet.replace(QStringLiteral("%LargeFont%"), sizes.large, Qt::CaseInsensitive);
    return sheet;
}

}  // namespace specsheet

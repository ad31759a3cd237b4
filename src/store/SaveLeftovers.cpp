#include "store/SaveLeftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace store {
namespace {

// The six letters a save draws mix the cases at random; a suffix in one case throughout,
// or a capital followed by lower case ("backup", "OLD", "Backup"), is a name a person
// gave, and that file stays.
bool isDrawnSuffix(QStringView letters) {
    const auto isLower = [](QChar c) { return c.isLower(); };
    const bool restLower = std::all_of(letters.begin() + 1, letters.end(), isLower);
    const bool allUpper = std::none_of(letters.begin(), letters.end(), isLower);
    return !restLower && !allUpper;
}

}  // namespace

void RemoveSaveLeftovers(const QString& documentPath) {
    const QFileInfo document(documentPath);
    RemoveSaveLeftovers(document.path(), QRegularExpression::escape(document.fileName()));
}

void RemoveSaveLeftovers(const QString& folder, const QString& documentNamePattern) {
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:") + documentNamePattern + QStringLiteral(")\\.([A-Za-z]{6})")));
    QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (match.hasMatch() && isDrawnSuffix(match.capturedView(1))) {
            directory.remove(name);
        }
    }
}

}  // namespace store

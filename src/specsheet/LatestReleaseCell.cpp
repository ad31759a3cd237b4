// The "Maximum OS" value cell: a latest-release phrase links to the model of that release.
#include <array>

#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/ValueCells.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

struct LatestRelease {
    const char* phrase;
    const char* releaseKey;  // in VellotrixData's CurrentOSReleases
};

// The size has to grow with the list: an entry too many does not compile, and one too few leaves a
// null phrase at the end.
constexpr std::array<LatestRelease, 6> kLatestReleases = {{
    {"Latest release of iOS", "LatestRelease-iOS"},
    {"Latest release of iPadOS", "LatestRelease-iPadOS"},
    {"Latest release of macOS", "LatestRelease-macOS"},
    {"Latest release of watchOS", "LatestRelease-watchOS"},
    {"Latest release of tvOS", "LatestRelease-tvOS"},
    {"Latest release of visionOS", "LatestRelease-visionOS"},
}};

QString currentReleaseUUID(const char* releaseKey) {
    const plistDict* releases = SharedTable(QStringLiteral("CurrentOSReleases"));
    return releases != nullptr ? releases->ReadText(QLatin1String(releaseKey)) : QString();
}

}  // namespace

void WriteMaximumOSCell(const plistDict& record, const QString& fieldKey) {
    const QString value = record.ReadText(fieldKey);
    for (const LatestRelease& release : kLatestReleases) {
        // The whole text has to match, so "macOS 12" gets no link.
        if (SameText(value, QLatin1String(release.phrase))) {
            const QString target =
                QStringLiteral("vltx://") + currentReleaseUUID(release.releaseKey);
            WritePageLine(QStringLiteral("<td class=\"specValue\">") +
                          InfoWindowMethods::ModelLink(target, value) + QStringLiteral("</td>"));
            return;
        }
    }
    WritePlainValueCell(record, fieldKey);
}

}  // namespace specsheet

#include "compare/ComparisonRows.h"

#include "compare/ComparisonCells.h"
#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace compare {

namespace {

// The field value that the difference test compares.
QString fieldValue(const plistDict& record, const QString& key) {
    return record.ReadText(key, QStringLiteral("--"));
}

// The setting, stored as true when missing; true without preferences.
bool showIdenticalCompareEntries() {
    return store::preferences().boolean(QStringLiteral("ShowIdenticalCompareEntries"), true);
}

}  // namespace

ComparisonRows::ComparisonRows(std::vector<const plistDict*> records)
    : records_(std::move(records)) {}

void ComparisonRows::AnnounceHeading(const QString& heading) {
    InfoWindowMethods::IWCWAddHeading(heading, false);
}

void ComparisonRows::IWCWCreateEntry(const QString& label, const QString& key) {
    if (!IWCWCheckForContent(key)) {
        return;
    }
    if (!InfoWindowMethods::PendingHeader.isEmpty()) {
        InfoWindowMethods::IWCWAddHeading(QString(), true);
    }
    specsheet::WriteRowOpening();
    const ValueCell valueCell = ValueCellFor(label);
    const bool onePage = records_.size() == 1;
    for (qsizetype model = 0; model < qsizetype(records_.size()); ++model) {
        const bool differs = onePage || IWCWCheckForDifferences(model, key);
        if (!differs && !showIdenticalCompareEntries()) {
            continue;
        }
        specsheet::WritePageLine(QStringLiteral("<th scope=\"row\" class=") +
                                 (differs ? QStringLiteral("specDescriptionDifference")
                                          : QStringLiteral("specDescription")) +
                                 QStringLiteral(">") + label + QStringLiteral("</th>"));
        valueCell(*records_[model], key,
                  differs ? QStringLiteral("specDifference") : QStringLiteral("specValue"));
    }
    specsheet::WritePageLine(QStringLiteral("</tr>"));
}

bool ComparisonRows::IWCWCheckForContent(const QString& key) const {
    for (const plistDict* record : records_) {
        if (record->Exists(key)) {
            return true;
        }
    }
    return false;
}

bool ComparisonRows::IWCWCheckForDifferences(qsizetype model, const QString& key) const {
    const QString value = fieldValue(*records_[model], key);
    for (const plistDict* other : records_) {
        if (!specsheet::SameText(value, fieldValue(*other, key))) {
            return true;
        }
    }
    return false;
}

}  // namespace compare

#include "specsheet/HistoryBlock.h"

#include "BuildSettings.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageGroups.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetWriter.h"
#include "store/plistDict.h"

namespace InfoWindowMethods {

const QString HistoryWikipediaLicenseURL = QString::fromUtf8(build_settings::kCCBySALicenseUrl);
const QString HistoryIconLicenseURL = QString::fromUtf8(build_settings::kCCByLicenseUrl);

}  // namespace InfoWindowMethods

namespace specsheet {

namespace {

QString historyText(const plistDict* entry, const QString& key) {
    return entry != nullptr ? entry->ReadText(key) : QString();
}

}  // namespace

void WriteHistoryBlock(const ModelPage& page, const HistorySteps& steps, SheetWriter& out) {
    const plistDict& record = page.record();
    const plistDict* entry = HistoryEntry(record);
    const QString textCredit = historyText(entry, QStringLiteral("HistoryTextCredit"));

    out.WriteLine(QStringLiteral("<td class=\"specValue\"></td>"));
    out.CreateEntry(QStringLiteral("History"), QStringLiteral("HistoryText"));
    out.AddHistoryDetails(QStringLiteral("Title"), textCredit,
                          historyText(entry, QStringLiteral("HistoryTextCreditURL")));
    if (steps.licenceCredit && SameText(textCredit, QStringLiteral("Wikipedia"))) {
        out.AddHistoryDetails(QStringLiteral("Credit"),
                              QStringLiteral("Creative Commons Attribution-ShareAlike License"),
                              InfoWindowMethods::HistoryWikipediaLicenseURL);
    }
    if (steps.photoCredit && !page.fieldIsEmpty(QStringLiteral("ImageCredit"))) {
        out.AddHistoryDetails(QStringLiteral("ImageTitle"),
                              record.ReadText(QStringLiteral("ImageCredit")),
                              record.ReadText(QStringLiteral("ImageCreditURL")));
    }
    if (steps.photoLicence && !page.fieldIsEmpty(QStringLiteral("ImageCreditLicense"))) {
        out.AddHistoryPhotoCredit(QStringLiteral("ImageCreditAndSource"),
                                  record.ReadText(QStringLiteral("ImageCreditLicense")),
                                  record.ReadText(QStringLiteral("ImageCreditLicenseURL")),
                                  record.ReadText(QStringLiteral("ImageSourceURL")));
    }
    if (steps.iconCredit && !page.fieldIsEmpty(QStringLiteral("IconCredit"))) {
        out.AddHistoryDetails(QStringLiteral("IconTitle"),
                              record.ReadText(QStringLiteral("IconCredit")),
                              record.ReadText(QStringLiteral("IconCreditURL")));
        out.AddHistoryDetails(QStringLiteral("IconCredit"),
                              QStringLiteral("Creative Commons Attribution License"),
                              InfoWindowMethods::HistoryIconLicenseURL);
    }
    out.AddProjectNameTagline();
}

}  // namespace specsheet

// The history row's cell, its picture and the credit rows under it.
#include "specsheet/HistoryRows.h"

#include <QFileInfo>
#include <array>

#include "specsheet/PageStream.h"
#include "specsheet/RowWriter.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPictures.h"
#include "specsheet/ValueCells.h"
#include "store/AppServices.h"
#include "store/plistDict.h"

namespace specsheet {

namespace {

const QString kCreditCell = QStringLiteral("<td class=\"specValueHistory\">");

// The picture's tag at its shown size; a "@2x" file shows at half its pixel size. Empty
// when the file does not read as a PNG picture.
QString historyPictureTag(const QString& path, bool ownBackground) {
    std::optional<QSize> size = PngPixelSize(path);
    if (!size) {
        return QString();
    }
    if (QFileInfo(path).fileName().contains(QStringLiteral("@2x"), Qt::CaseInsensitive)) {
        *size = QSize(size->width() / 2, size->height() / 2);
    }
    return QStringLiteral("<img src=\"") + FileUrl(path) + QStringLiteral("\" width=\"") +
           QString::number(size->width()) + QStringLiteral("\" height=\"") +
           QString::number(size->height()) + QStringLiteral("\" class=\"") +
           (ownBackground ? QStringLiteral("imgHistoryBackground") : QStringLiteral("imgHistory")) +
           QStringLiteral("\">");
}

void writeCreditRow(const QString& cell) {
    WritePageLine(QStringLiteral("<tr>"));
    WritePageLine(kCreditCell + cell + QStringLiteral("</td>"));
    WritePageLine(QStringLiteral("</tr>"));
}

QString link(const QString& address, const QString& text) {
    return QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + text +
           QStringLiteral("</a>");
}

QString source(const QString& content) {
    return QStringLiteral("<historySource>") + content + QStringLiteral("</historySource>");
}

QString license(const QString& content) {
    return QStringLiteral("<historyLicense>") + content + QStringLiteral("</historyLicense>");
}

// The credit rows, tested in this order: a title credits a source after a spacer row; a
// licence line follows the row before it.
struct CreditKind {
    const char* kind;
    bool isTitle;
    const char* prefix;
    bool noneMeansUnlinked;
};

constexpr std::array<CreditKind, 5> kCreditKinds = {{
    {"Title", true, "History by ", false},
    {"Credit", false, "Text is available under the ", false},
    {"ImageTitle", true, "Photo by ", true},
    {"IconTitle", true, "Icon by ", false},
    {"IconCredit", false, "Icon is available under the ", false},
}};

}  // namespace

void WriteHistoryCell(const plistDict& record, const QString& fieldKey) {
    const plistDict* entry = HistoryEntry(record);
    const QString text =
        entry != nullptr ? entry->ReadText(fieldKey, QStringLiteral("--")) : QStringLiteral("--");
    const QString picture =
        InfoWindowMethods::IWLoadImage(record.ReadText(QStringLiteral("Image")));
    const QString tag =
        picture.isEmpty()
            ? QString()
            : historyPictureTag(picture, ReadBoolean(record, QStringLiteral("ImageBackground")));
    WritePageLine(kCreditCell + tag + text + QStringLiteral("</td>"));
}

}  // namespace specsheet

namespace InfoWindowMethods {

using specsheet::SameText;

QString IWLoadImage(const QString& fileName) {
    if (appServices().GlobalUseRetinaGraphics) {
        QString doubleDensity = fileName;
        const qsizetype extension =
            fileName.indexOf(QStringLiteral(".png"), 0, Qt::CaseInsensitive);
        if (extension >= 0) {
            doubleDensity.replace(extension, 4, QStringLiteral("@2x.png"));
        }
        const QString found = specsheet::PictureFile(QString(), doubleDensity);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return specsheet::PictureFile(QString(), fileName);
}

void IWAddHistoryDetails(const QString& kind, const QString& text, const QString& address) {
    for (const specsheet::CreditKind& credit : specsheet::kCreditKinds) {
        if (!SameText(kind, QLatin1String(credit.kind))) {
            continue;
        }
        const bool unlinked = credit.noneMeansUnlinked && SameText(address, QStringLiteral("None"));
        const QString content =
            QLatin1String(credit.prefix) + (unlinked ? text : specsheet::link(address, text));
        if (credit.isTitle) {
            IWCWAddSpace();
        }
        specsheet::writeCreditRow(credit.isTitle ? specsheet::source(content)
                                                 : specsheet::license(content));
        return;
    }
}

void IWAddHistoryPhotoCredit(const QString& kind, const QString& licence,
                             const QString& licenceAddress, const QString& sourceAddress) {
    if (!SameText(kind, QStringLiteral("ImageCreditAndSource"))) {
        return;
    }
    specsheet::writeCreditRow(specsheet::license(
        specsheet::link(sourceAddress, QStringLiteral(" Photo")) +
        QStringLiteral(" is available under the ") + specsheet::link(licenceAddress, licence)));
}

}  // namespace InfoWindowMethods

#include "mainwindow/ImportRecognition.h"

#include <QFile>
#include <QFileInfo>

#include "mymodels/MyModelsExport.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace mainwindow {
namespace {

std::optional<QByteArray> readImportFile(const QString& file) {
    QFile input(file);
    if (input.size() > kImportSizeCap || !input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray content = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return content;
}

bool looksLikePropertyList(const QByteArray& content) {
    return content.startsWith("bplist") ||
           QLatin1String(content.left(1024)).contains(QLatin1String("<plist"), Qt::CaseInsensitive);
}

bool hasText(plistDict* node, const QString& key, const QString& value) {
    return node != nullptr && !node->isArray() && node->Exists(key) &&
           plistText::EqualsIgnoringCase(node->GetString(key), value);
}

bool isOwnExport(plistDict* root) {
    return hasText(root, MyModelsExport::ExportType, MyModelsExport::exportType());
}

bool isSystemProfilerReport(plistDict* root) {
    if (!root->isArray()) {
        return false;
    }
    for (qint64 i = 0; i < root->count(); ++i) {
        if (hasText(root->index(i), QStringLiteral("_dataType"),
                    QStringLiteral("SPHardwareDataType"))) {
            return true;
        }
    }
    return false;
}

bool isRemoteDesktopList(plistDict* root) {
    return !root->isArray() && root->Exists(QStringLiteral("listName"));
}

bool isRemoteDesktopReport(const QString& file, const QByteArray& content) {
    return QFileInfo(file).fileName().contains(QStringLiteral(".txt"), Qt::CaseInsensitive) &&
           QLatin1String(content).contains(QLatin1String("Computer"), Qt::CaseInsensitive);
}

// The kind of a parsed property list; an empty text for none.
QString propertyListKind(plistDict* root) {
    if (isOwnExport(root)) {
        return QStringLiteral("Vellotrix");
    }
    if (isSystemProfilerReport(root)) {
        return QStringLiteral("SystemProfiler");
    }
    if (isRemoteDesktopList(root)) {
        return QStringLiteral("RemoteDesktopList");
    }
    return {};
}

}  // namespace

std::optional<seams::ImportRequest> RecognizeImportFile(const QString& file) {
    try {
        const std::optional<QByteArray> content = readImportFile(file);
        if (!content) {
            return std::nullopt;
        }
        if (looksLikePropertyList(*content)) {
            std::shared_ptr<plist> document = plist::fromBytes(file, *content);
            if (!document->error()) {
                const QString kind = propertyListKind(document->root());
                if (kind.isEmpty()) {
                    return std::nullopt;
                }
                return seams::ImportRequest{kind, file, std::move(document)};
            }
        }
        if (isRemoteDesktopReport(file, *content)) {
            return seams::ImportRequest{QStringLiteral("RemoteDesktopReport"), file, nullptr};
        }
    } catch (const VXError&) {
        // A binary list whose working copy cannot be made is as unreadable as any.
    }
    return std::nullopt;
}

}  // namespace mainwindow

#include "import/ImportFileKind.h"

#include <plist/plist.h>

#include <QFileInfo>

#include "import/PropertyListFile.h"
#include "import/SystemProfileDataTypes.h"
#include "import/TreeDocument.h"
#include "mymodels/MyModelsExport.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace importing {
namespace {

bool isOwnExport(const plistDict* root) {
    return root->Exists(MyModelsExport::ExportType) &&
           plistText::EqualsIgnoringCase(root->ReadText(MyModelsExport::ExportType),
                                         MyModelsExport::exportType());
}

bool isRemoteDesktopList(const plistDict* root) {
    return root->Exists(QStringLiteral("listName"));
}

bool isRemoteDesktopReport(const QString& file, const QByteArray& content) {
    return QFileInfo(file).fileName().contains(QStringLiteral(".txt"), Qt::CaseInsensitive) &&
           QLatin1String(content).contains(QLatin1String("Computer"), Qt::CaseInsensitive);
}

// A dictionary root becomes the document its import reads.
std::optional<RecognizedImport> documentKind(const QString& file, platform::PlistNode tree) {
    std::shared_ptr<plist> document = DocumentFromTree(file, tree.get());
    tree.reset();
    if (!document) {
        return std::nullopt;
    }
    if (isOwnExport(document->root())) {
        return RecognizedImport{QStringLiteral("Vellotrix"), std::move(document), {}};
    }
    if (isRemoteDesktopList(document->root())) {
        return RecognizedImport{QStringLiteral("RemoteDesktopList"), std::move(document), {}};
    }
    return std::nullopt;
}

}  // namespace

std::optional<RecognizedImport> RecognizeImport(const QString& file, QByteArray content) {
    // The sections of an XML report are looked at as they are read and let go, up to the
    // first hardware section: its intake reads the report whole. A report's log sections
    // are never imported, so they are not built.
    bool hardware = false;
    const auto lookAtSection = [&hardware](void* section) {
        hardware = IsSystemProfilerSection(section);
        plist_free(section);
        return !hardware;
    };
    platform::PlistNode tree = ReadPropertyList(content, IsPrunedDataType, lookAtSection);
    if (hardware || IsSystemProfilerReport(tree.get())) {
        return RecognizedImport{QStringLiteral("SystemProfiler"), nullptr, std::move(content)};
    }
    if (tree) {
        content = QByteArray();
        return documentKind(file, std::move(tree));
    }
    if (isRemoteDesktopReport(file, content)) {
        return RecognizedImport{QStringLiteral("RemoteDesktopReport"), nullptr, {}};
    }
    return std::nullopt;
}

}  // namespace importing

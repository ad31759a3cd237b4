#include "app/CatalogFiles.h"

#include <QDir>
#include <QFileInfo>

#include "app/ErrorLog.h"
#include "platform/Folders.h"
#include "store/CatalogLoader.h"
#include "store/LineDecipher.h"
#include "store/plist.h"

namespace app {
namespace {

QString resource(const char* name) {
    return QDir(platform::Folders::resources()).filePath(QString::fromLatin1(name));
}

std::future<CatalogFile> readOnItsOwnThread(const QString& path) {
    return std::async(std::launch::async, [path] { return ReadCatalogFile(path); });
}

}  // namespace

CatalogFile ReadCatalogFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return {path, nullptr, path + QStringLiteral(" is missing; the catalog cannot be shown")};
    }
    CatalogFile file{path, nullptr, QString()};
    const auto failure = runGuarded([&] { file.document = std::make_unique<plist>(path); });
    if (failure) {
        file.failure = QStringLiteral("%1 could not be read: %2").arg(path, *failure);
    }
    return file;
}

CatalogFileReads::CatalogFileReads() {
    const QString catalogPath = resource(InfoWindowMethods::ProductionDBXML);
    catalog_ = readOnItsOwnThread(catalogPath);
    if (QFileInfo::exists(catalogPath)) {
        history_ = InfoWindowMethods::ReadBeside(resource("CoreHistory.data"));
    }
    searchCache_ = readOnItsOwnThread(resource(InfoWindowMethods::ProductionSCXML));
}

std::unique_ptr<plist> CatalogFileReads::takeHistory() {
    return history_.valid() ? history_.get() : nullptr;
}

}  // namespace app

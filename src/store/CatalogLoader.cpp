#include "store/CatalogLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <exception>

#include "BuildSettings.h"
#include "store/LineDecipher.h"
#include "store/SearchTexts.h"
#include "store/VXError.h"
#include "store/plist.h"

namespace InfoWindowMethods {
namespace {

template <typename Work>
void reportingErrors(const char* threadName, Work work) {
    try {
        work();
    } catch (const VXError& error) {
        QTextStream(stderr) << threadName << ": " << error.message() << '\n';
    } catch (const std::exception& error) {
        QTextStream(stderr) << threadName << ": " << error.what() << '\n';
    }
}

}  // namespace

std::future<std::unique_ptr<plist>> ReadBeside(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return {};
    }
    return std::async(std::launch::async, [path] { return std::make_unique<plist>(path); });
}

CatalogLoader::CatalogLoader(const QString& resourcesFolder, const QString& expectedIdentity)
    : resourcesFolder_(resourcesFolder), expectedIdentity_(expectedIdentity) {}

CatalogLoader::CatalogLoader(const QString& resourcesFolder)
    : CatalogLoader(resourcesFolder, QString::fromUtf8(build_settings::kCatalogIdentity)) {}

CatalogLoader::~CatalogLoader() {
    wait();
}

void CatalogLoader::start() {
    catalogThread_ = std::thread([this] {
        reportingErrors("catalog thread", [this] { CoreController(); });
        catalogRead_.tell(false);
    });
    searchThread_ = std::thread([this] {
        reportingErrors("search thread", [this] { SearchController(catalogRead_.told()); });
    });
}

void CatalogLoader::wait() {
    if (catalogThread_.joinable()) {
        catalogThread_.join();
    }
    if (searchThread_.joinable()) {
        searchThread_.join();
    }
}

QString CatalogLoader::resource(const QString& name) const {
    return QDir(resourcesFolder_).filePath(name);
}

void CatalogLoader::CoreController() {
    const QString catalogPath = resource(QString::fromLatin1(ProductionDBXML));
    if (!QFileInfo::exists(catalogPath)) {
        return;
    }
    std::future<std::unique_ptr<plist>> historyRead =
        ReadBeside(resource(QStringLiteral("CoreHistory.data")));
    database_ = std::make_unique<plist>(catalogPath);
    if (historyRead.valid()) {
        history_ = historyRead.get();
    }
    plistDict* root = database_->root();
    const QString identity = root->Exists(QStringLiteral("DatabaseCheck"))
                                 ? root->GetString(QStringLiteral("DatabaseCheck"))
                                 : QString();
    if (identity.compare(expectedIdentity_, Qt::CaseInsensitive) == 0) {
        databaseReady_.store(true, std::memory_order_release);
    }
    catalogRead_.tell(true);
}

void CatalogLoader::SearchController(const std::shared_future<bool>& catalogRead) {
    const QString searchPath = resource(QString::fromLatin1(ProductionSCXML));
    std::unique_ptr<plist> search =
        QFileInfo::exists(searchPath) ? std::make_unique<plist>(searchPath) : nullptr;
    auto texts = search ? std::make_unique<store::SearchTexts>(*search) : nullptr;
    if (!catalogRead.get() || !search) {
        return;
    }
    search_ = std::move(search);
    searchTexts_ = std::move(texts);
    searchAvailable_.store(true, std::memory_order_release);
}

}  // namespace InfoWindowMethods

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

CatalogLoader::CatalogLoader(const QString& resourcesFolder, const QString& expectedIdentity)
    : resourcesFolder_(resourcesFolder), expectedIdentity_(expectedIdentity) {}

CatalogLoader::CatalogLoader(const QString& resourcesFolder)
    : CatalogLoader(resourcesFolder, QString::fromUtf8(build_settings::kCatalogIdentity)) {}

CatalogLoader::~CatalogLoader() {
    wait();
}

void CatalogLoader::start() {
    catalogThread_ =
        std::thread([this] { reportingErrors("catalog thread", [this] { CoreController(); }); });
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
    database_ = std::make_unique<plist>(catalogPath);
    const QString historyPath = resource(QStringLiteral("CoreHistory.data"));
    if (QFileInfo::exists(historyPath)) {
        history_ = std::make_unique<plist>(historyPath);
    }
    plistDict* root = database_->root();
    const QString identity = root->Exists(QStringLiteral("DatabaseCheck"))
                                 ? root->GetString(QStringLiteral("DatabaseCheck"))
                                 : QString();
    if (identity.compare(expectedIdentity_, Qt::CaseInsensitive) == 0) {
        databaseReady_.store(true, std::memory_order_release);
    }
    searchThread_ =
        std::thread([this] { reportingErrors("search thread", [this] { SearchController(); }); });
}

void CatalogLoader::SearchController() {
    const QString searchPath = resource(QString::fromLatin1(ProductionSCXML));
    if (!QFileInfo::exists(searchPath)) {
        return;
    }
    search_ = std::make_unique<plist>(searchPath);
    searchTexts_ = std::make_unique<store::SearchTexts>(*search_);
    searchAvailable_.store(true, std::memory_order_release);
}

}  // namespace InfoWindowMethods

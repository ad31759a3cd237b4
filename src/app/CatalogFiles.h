#pragma once

#include <QString>
#include <future>
#include <memory>

class plist;

namespace app {

// A read-only document of the Resources folder, or why there is none.
struct CatalogFile {
    QString path;
    std::unique_ptr<plist> document;
    QString failure;
};

// The file read and deciphered; a missing or unreadable file gives the failure.
CatalogFile ReadCatalogFile(const QString& path);

// The catalog, its history texts and the search cache, each read on its own thread from
// the moment this is made (the files never change during a run). The loader threads take
// the documents when their turn comes; nothing here publishes them.
class CatalogFileReads {
  public:
    CatalogFileReads();

    // Each may be taken once.
    CatalogFile takeCatalog() { return catalog_.get(); }
    // Nothing when the catalog file is missing, as it is not read then.
    std::unique_ptr<plist> takeHistory();
    CatalogFile takeSearchCache() { return searchCache_.get(); }

  private:
    std::future<CatalogFile> catalog_;
    std::future<std::unique_ptr<plist>> history_;
    std::future<CatalogFile> searchCache_;
};

}  // namespace app

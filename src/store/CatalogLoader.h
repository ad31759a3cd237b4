#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

class plist;
namespace store {
class SearchTexts;
}

namespace InfoWindowMethods {

// Loads the documents of a Resources folder on two threads, one after the other. The
// catalog thread opens CoreCollection.data (doing nothing when it is missing) and
// CoreHistory.data, marks the catalog ready when its DatabaseCheck equals the expected
// identity, and starts the search thread, which opens mdcache.data. An error on either
// thread is written to stderr and ends that thread's work; it never ends the program.
class CatalogLoader {
  public:
    CatalogLoader(const QString& resourcesFolder, const QString& expectedIdentity);
    explicit CatalogLoader(const QString& resourcesFolder);  // this build's identity
    ~CatalogLoader();
    CatalogLoader(const CatalogLoader&) = delete;
    CatalogLoader& operator=(const CatalogLoader&) = delete;

    void start();
    // Waits until both threads have ended.
    void wait();

    bool DatabaseReady() const { return databaseReady_.load(std::memory_order_acquire); }
    bool IsSearchAvailable() const { return searchAvailable_.load(std::memory_order_acquire); }

    // Each document may be read once its flag is set, or after wait(); null when its file
    // was missing or could not be read.
    plist* database() const { return database_.get(); }
    plist* history() const { return history_.get(); }
    plist* search() const { return search_.get(); }
    const store::SearchTexts* searchTexts() const { return searchTexts_.get(); }

  private:
    void CoreController();
    void SearchController();
    QString resource(const QString& name) const;

    QString resourcesFolder_;
    QString expectedIdentity_;
    std::unique_ptr<plist> database_;
    std::unique_ptr<plist> history_;
    std::unique_ptr<plist> search_;
    std::unique_ptr<store::SearchTexts> searchTexts_;
    std::atomic<bool> databaseReady_ = false;
    std::atomic<bool> searchAvailable_ = false;
    std::thread catalogThread_;
    std::thread searchThread_;
};

}  // namespace InfoWindowMethods

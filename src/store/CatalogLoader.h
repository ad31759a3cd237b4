#pragma once

#include <QString>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

class plist;
namespace store {
class SearchTexts;
}

namespace InfoWindowMethods {

// A document read on a thread of its own; no read when its file does not exist.
std::future<std::unique_ptr<plist>> ReadBeside(const QString& path);

// Whether the catalog thread read the catalog: told once, whatever happens on that thread,
// and awaited by the search thread before it keeps the index.
class CatalogReadSignal {
  public:
    CatalogReadSignal() : told_(promise_.get_future().share()) {}
    void tell(bool read) {
        std::call_once(once_, [this, read] { promise_.set_value(read); });
    }
    std::shared_future<bool> told() const { return told_; }

  private:
    std::promise<bool> promise_;
    std::once_flag once_;
    std::shared_future<bool> told_;
};

// Loads the documents of a Resources folder as the program does, on two threads at the
// same time. The catalog thread opens CoreCollection.data (doing nothing when it is
// missing) with CoreHistory.data read beside it, and marks the catalog ready when its
// DatabaseCheck equals the expected identity. The search thread opens mdcache.data and
// keeps it only once the catalog has been read. An error on either thread is written to
// stderr and ends that thread's work; it never ends the program.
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
    void SearchController(const std::shared_future<bool>& catalogRead);
    QString resource(const QString& name) const;

    QString resourcesFolder_;
    QString expectedIdentity_;
    std::unique_ptr<plist> database_;
    std::unique_ptr<plist> history_;
    std::unique_ptr<plist> search_;
    std::unique_ptr<store::SearchTexts> searchTexts_;
    std::atomic<bool> databaseReady_ = false;
    std::atomic<bool> searchAvailable_ = false;
    CatalogReadSignal catalogRead_;
    std::thread catalogThread_;
    std::thread searchThread_;
};

}  // namespace InfoWindowMethods

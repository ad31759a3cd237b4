#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "import/SystemProfileStream.h"

class plist;

namespace importing {

// Where a System Information report is taken from and what the intake writes.
struct SystemProfileFiles {
    QString report;  // the chosen report
    // The report's bytes as File > Import already read them, in place of the file; null
    // when not read.
    QByteArray content;
    QString templateFile;  // system_profile_template.plist
    QString intermediate;  // systemprofile.plist in the application's Caches folder
};

// A report taken in: its document, bound to the intermediate file, whose SystemProfile
// stays empty (the sections are in the file), and what the intake read.
struct LoadedProfile {
    std::unique_ptr<plist> document;
    StreamedProfile profile;
};

// The whole intake of one report, off the main thread: reads the report once (refused over
// the size cap) unless it comes read, takes it in section by section while it writes the
// intermediate file, and puts that file in place atomically once the entry is made. None
// when refused or cancelled; a refused or cancelled load leaves the intermediate file as it
// was.
std::optional<LoadedProfile> LoadSystemProfile(const SystemProfileFiles& files,
                                               const std::atomic<bool>& cancelled);

// Runs LoadSystemProfile on a thread of its own. The owner polls finished() and then takes
// the result; cancel() (or the destructor) stops waiting for it and keeps nothing.
class SystemProfileLoader {
  public:
    SystemProfileLoader() = default;
    ~SystemProfileLoader();
    SystemProfileLoader(const SystemProfileLoader&) = delete;
    SystemProfileLoader& operator=(const SystemProfileLoader&) = delete;

    void start(const SystemProfileFiles& files);
    bool running() const;
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    // What a finished load took in (joins the thread); none when refused.
    std::optional<LoadedProfile> takeResult();
    void cancel();

    // Tests hold a load before it writes the intermediate file with a gate that returns
    // when released.
    static void setGateForTesting(std::function<void()> gate);

  private:
    std::thread thread_;
    std::atomic<bool> finished_ = false;
    std::atomic<bool> cancelled_ = false;
    std::optional<LoadedProfile> result_;
};

}  // namespace importing

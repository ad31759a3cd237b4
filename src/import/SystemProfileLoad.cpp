#include "import/SystemProfileLoad.h"

#include <QFile>
#include <QFileInfo>

#include "import/ImportLimits.h"
#include "platform/AtomicFile.h"
#include "store/plist.h"

namespace importing {
namespace {

std::function<void()>& gate() {
    static std::function<void()> testGate;
    return testGate;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's bytes; none when the file is missing or over the size cap.
std::optional<QByteArray> reportContent(const SystemProfileFiles& files) {
    if (!files.content.isNull()) {
        return files.content;
    }
    const QFileInfo file(files.report);
    if (!file.isFile() || file.size() > MaxSystemProfileBytes) {
        return std::nullopt;
    }
    return readAll(files.report);
}

}  // namespace

std::optional<LoadedProfile> LoadSystemProfile(const SystemProfileFiles& files,
                                               const std::atomic<bool>& cancelled) {
    const auto isCancelled = [&cancelled] { return cancelled.load(std::memory_order_acquire); };
    std::optional<QByteArray> report = reportContent(files);
    platform::AtomicFile intermediate(files.intermediate, platform::AtomicFile::Mode::Private);
    if (!report || !intermediate.open()) {
        return std::nullopt;
    }
    std::optional<StreamedProfile> profile = StreamSystemProfile(
        *report, readAll(files.templateFile), intermediate.device(), isCancelled);
    report.reset();
    if (!profile) {
        return std::nullopt;
    }
    if (gate()) {
        gate()();
    }
    if (isCancelled() || !intermediate.commit()) {
        return std::nullopt;
    }
    std::unique_ptr<plist> document = plist::New(files.intermediate);
    document->root()->AddArray(QStringLiteral("SystemProfile"));
    return LoadedProfile{std::move(document), std::move(*profile)};
}

SystemProfileLoader::~SystemProfileLoader() {
    cancel();
}

void SystemProfileLoader::start(const SystemProfileFiles& files) {
    cancel();
    finished_.store(false, std::memory_order_release);
    cancelled_.store(false, std::memory_order_release);
    result_.reset();
    thread_ = std::thread([this, files] {
        std::optional<LoadedProfile> loaded;
        try {
            loaded = LoadSystemProfile(files, cancelled_);
        } catch (const std::exception&) {
            loaded.reset();
        }
        result_ = std::move(loaded);
        finished_.store(true, std::memory_order_release);
    });
}

bool SystemProfileLoader::running() const {
    return thread_.joinable() && !finished();
}

std::optional<LoadedProfile> SystemProfileLoader::takeResult() {
    if (thread_.joinable()) {
        thread_.join();
    }
    return std::move(result_);
}

void SystemProfileLoader::cancel() {
    cancelled_.store(true, std::memory_order_release);
    if (thread_.joinable()) {
        thread_.join();
    }
    result_.reset();
}

void SystemProfileLoader::setGateForTesting(std::function<void()> testGate) {
    gate() = std::move(testGate);
}

}  // namespace importing

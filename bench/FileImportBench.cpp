// File > Import My Model... of a System Information report of 10 MB and of 100 MB in three
// shapes (a few large sections; many small ones, half of them pruned; the sections of a
// real report repeated, about 273,000 at 100 MB), the real path: the
// open panel's answer, the recognition, the sheet and the intake, up to the new entry saved
// in models.db. Goal at 100 MB: 2 s or less, and a peak of memory during the import of at
// most three times the file.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>

#include "ProgramBench.h"
#include "SyntheticSystemProfile.h"
#include "import/ImportWindow.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

constexpr double Megabyte = 1024.0 * 1024.0;

// A line of /proc/self/status, in megabytes.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

// Starts the peak of resident memory again from what is resident now.
double resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusMegabytes("VmRSS");
}

// Empty preferences and a collection of one entry, in the application's folders.
class Collection {
  public:
    Collection() {
        QDir().mkpath(platform::Folders::applicationFolder());
        QDir().mkpath(platform::Folders::preferencesFolder());
        prefs_ = std::make_unique<plist>(platform::Folders::preferencesFile());
        store::preferences().open(prefs_.get());
        VXUserData::MyModels = plist::New(VXUserData::LocalMyModelsFile());
        VXUserData::MyModels->root()->AddArray("MyModels");
        VXUserData::MyModels->Save();
    }
    ~Collection() {
        VXUserData::MyModels.reset();
        store::preferences().open(nullptr);
    }

    static qint64 entries() { return VXUserData::MyModels->root()->child("MyModels")->count(); }

  private:
    std::unique_ptr<plist> prefs_;
};

// Runs the event loop until `done` holds, looking every few milliseconds and idle between
// looks, as the program's own loop is, so that the import's threads have the processors.
template <typename Condition>
void waitUntil(Condition done) {
    QEventLoop loop;
    QTimer look;
    look.callOnTimeout([&] {
        if (done()) {
            loop.quit();
        }
    });
    look.start(2);
    loop.exec();
}

using ReportMaker = QByteArray (*)(qint64 bytes);

void BM_FileImportOfReport(benchmark::State& state, ReportMaker makeReport) {
    const Collection collection;
    const double fileMegabytes = double(state.range(0));
    const QString report = QDir(platform::Folders::applicationFolder()).filePath("report.spx");
    {
        QFile file(report);
        file.open(QIODevice::WriteOnly);
        file.write(makeReport(state.range(0) * 1024 * 1024));
    }
    double growth = 0;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 before = Collection::entries();
        kit::ScriptedPrompts prompts;
        prompts.answerOpenFile(report);
        const double resident = resetPeak();
        state.ResumeTiming();
        MainWindow::Instance()->_FileImport_Action();
        waitUntil([&] {
            return ImportWindow::ExistingInstance() == nullptr && Collection::entries() != before;
        });
        state.PauseTiming();
        if (!prompts.alerts().empty()) {
            state.SkipWithError("the report was refused");
            break;
        }
        peak = std::max(peak, statusMegabytes("VmHWM"));
        growth = std::max(growth, statusMegabytes("VmHWM") - resident);
        state.ResumeTiming();
    }
    state.counters["report_MB"] = fileMegabytes;
    state.counters["peak_MB"] = peak;
    state.counters["peak_growth_MB"] = growth;
    state.counters["growth_per_file_MB"] = growth / fileMegabytes;
}
BENCHMARK_CAPTURE(BM_FileImportOfReport, few_sections, &bench::SyntheticSystemProfile)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FileImportOfReport, many_sections, &bench::SyntheticManySectionsProfile)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FileImportOfReport, mac_mini_sections, &bench::SyntheticMacMiniProfile)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        qputenv(variable, home.path().toUtf8() + '/' + variable);
    }
    return RunProgramBenchmarks(argc, argv, [] { delete MainWindow::ExistingInstance(); });
}

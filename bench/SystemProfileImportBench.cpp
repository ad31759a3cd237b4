// The whole System Information intake of a 100 MB report, of a few large sections and of
// many small ones: the file read and taken in section by section, pruned, the intermediate
// file written and the entry read on the way. Goal: 2 s or less.
// The peak memory of the process is reported beside it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "SyntheticSystemProfile.h"
#include "import/SystemProfileLoad.h"
#include "import/SystemProfileStream.h"
#include "store/plist.h"

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

using ReportMaker = QByteArray (*)(qint64 bytes);

void BM_SystemProfileImport(benchmark::State& state, ReportMaker makeReport) {
    QTemporaryDir folder;
    const importing::SystemProfileFiles files{folder.filePath("report.spx"),
                                              {},
                                              folder.filePath("template.plist"),
                                              folder.filePath("systemprofile.plist")};
    {
        QFile report(files.report);
        report.open(QIODevice::WriteOnly);
        report.write(makeReport(state.range(0) * 1024 * 1024));
    }
    const std::atomic<bool> cancelled = false;
    for (auto _ : state) {
        const auto loaded = importing::LoadSystemProfile(files, cancelled);
        if (!loaded) {
            state.SkipWithError("the report was refused");
            break;
        }
        benchmark::DoNotOptimize(loaded->profile.entry);
    }
    state.counters["report_MB"] = double(state.range(0));
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK_CAPTURE(BM_SystemProfileImport, few_sections, &bench::SyntheticSystemProfile)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SystemProfileImport, many_sections, &bench::SyntheticManySectionsProfile)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Takes every byte and keeps none, so that the intake alone is measured.
class Discard : public QIODevice {
  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override { return size; }
};

// The intake alone: the report's bytes taken in section by section, pruned and written.
void BM_SystemProfileStream(benchmark::State& state, ReportMaker makeReport) {
    const QByteArray report = makeReport(state.range(0) * 1024 * 1024);
    for (auto _ : state) {
        Discard intermediate;
        intermediate.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(
            importing::StreamSystemProfile(report, {}, intermediate, [] { return false; }));
    }
}
BENCHMARK_CAPTURE(BM_SystemProfileStream, few_sections, &bench::SyntheticSystemProfile)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_SystemProfileStream, many_sections, &bench::SyntheticManySectionsProfile)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

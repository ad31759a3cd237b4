// Loading the catalog, its history and the search index beside a lean read of the same
// bytes with one cipher context per enciphered file, for a catalog of the shipped shape at
// 1x and 10x. Warm: repeated in this process. Cold: once in a fresh process each time,
// started as `catalog_load_bench --once load|lean RESOURCES`, which prints its time.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <map>
#include <memory>

#include "SyntheticCatalog.h"
#include "platform/MemoryPages.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"

namespace {

const char* const kFiles[] = {"CoreCollection.data", "mdcache.data", "CoreHistory.data"};

const bench::SyntheticCatalog& catalogOfScale(int scale) {
    static std::map<int, std::unique_ptr<bench::SyntheticCatalog>> catalogs;
    auto& catalog = catalogs[scale];
    if (!catalog) {
        catalog = std::make_unique<bench::SyntheticCatalog>(scale);
    }
    return *catalog;
}

void reportBytes(benchmark::State& state, const QString& resources) {
    qint64 bytes = 0;
    for (const char* name : kFiles) {
        bytes += QFile(resources + '/' + name).size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

// The program keeps what it loads: freeing the documents is no part of a load.
std::unique_ptr<InfoWindowMethods::CatalogLoader> loadCatalog(const QString& resources) {
    auto loader = std::make_unique<InfoWindowMethods::CatalogLoader>(resources);
    loader->start();
    loader->wait();
    benchmark::DoNotOptimize(loader->searchTexts());
    return loader;
}

// Every file read whole and every enciphered line deciphered, nothing parsed.
void leanReadAndDecrypt(const QString& resources) {
    for (const char* name : kFiles) {
        QFile file(resources + '/' + name);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        if (qstrcmp(name, "CoreHistory.data") == 0) {
            benchmark::DoNotOptimize(bytes.data());
            continue;
        }
        InfoWindowMethods::CatalogCipher::LineSession session(*InfoWindowMethods::VltxCFR);
        for (QByteArrayView rest(bytes); !rest.isEmpty();) {
            const qsizetype end = rest.indexOf('\n');
            const QByteArrayView line = end < 0 ? rest : rest.first(end);
            benchmark::DoNotOptimize(session.decipher(line).data());
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        }
    }
}

// The nanoseconds one run of the work takes.
qint64 timeWork(const QString& work, const QString& resources) {
    QElapsedTimer timer;
    timer.start();
    if (work == "load") {
        const auto loaded = loadCatalog(resources);
        return timer.nsecsElapsed();
    }
    leanReadAndDecrypt(resources);
    return timer.nsecsElapsed();
}

void BM_WarmCatalogAndIndexLoad(benchmark::State& state) {
    const QString resources = catalogOfScale(static_cast<int>(state.range(0))).resources();
    for (auto _ : state) {
        auto loaded = loadCatalog(resources);
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    reportBytes(state, resources);
}

void BM_WarmLeanReadAndDecrypt(benchmark::State& state) {
    const QString resources = catalogOfScale(static_cast<int>(state.range(0))).resources();
    for (auto _ : state) {
        leanReadAndDecrypt(resources);
    }
    reportBytes(state, resources);
}

// The time a fresh process reports for one run of the work.
void runCold(benchmark::State& state, const char* work) {
    const QString resources = catalogOfScale(static_cast<int>(state.range(0))).resources();
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--once", work, resources});
        child.waitForFinished(-1);
        const qint64 nanoseconds = child.readAllStandardOutput().trimmed().toLongLong();
        if (child.exitCode() != 0 || nanoseconds <= 0) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
    }
    reportBytes(state, resources);
}

void BM_ColdCatalogAndIndexLoad(benchmark::State& state) {
    runCold(state, "load");
}

void BM_ColdLeanReadAndDecrypt(benchmark::State& state) {
    runCold(state, "lean");
}

void BM_ShippedCatalogLoad(benchmark::State& state) {
    for (auto _ : state) {
        auto loaded = loadCatalog(QString::fromUtf8(VX_SHIPPED_RESOURCES));
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ShippedCatalogLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WarmCatalogAndIndexLoad)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WarmLeanReadAndDecrypt)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdCatalogAndIndexLoad)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ColdLeanReadAndDecrypt)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    // The allocator set up as the program sets it, so the loads grow their heaps alike.
    platform::GrowHeapsInLargeSteps();
    QCoreApplication application(argc, argv);
    InfoWindowMethods::CreateCatalogCipher();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == "--once") {
        QTextStream(stdout) << timeWork(arguments[2], arguments[3]) << '\n';
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

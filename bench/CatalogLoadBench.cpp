// Loading the catalog and the search index beside reading and deciphering the same
// bytes, for a synthetic catalog of about the shipped size (1) and one ten times larger
// (10), and the load of the catalog the build ships.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <map>
#include <memory>

#include "SyntheticCatalog.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"

namespace {

constexpr int kShippedModels = 600;

const bench::SyntheticCatalog& catalogOfScale(int scale) {
    static std::map<int, std::unique_ptr<bench::SyntheticCatalog>> catalogs;
    auto& catalog = catalogs[scale];
    if (!catalog) {
        catalog = std::make_unique<bench::SyntheticCatalog>(kShippedModels * scale);
    }
    return *catalog;
}

QString resourceFile(int scale, const char* name) {
    return catalogOfScale(scale).resources() + '/' + name;
}

void reportBytes(benchmark::State& state, int scale) {
    const qint64 bytes = QFile(resourceFile(scale, "CoreCollection.data")).size() +
                         QFile(resourceFile(scale, "mdcache.data")).size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

void BM_CatalogAndIndexLoad(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const QString resources = catalogOfScale(scale).resources();
    for (auto _ : state) {
        InfoWindowMethods::CatalogLoader loader(resources);
        loader.start();
        loader.wait();
        benchmark::DoNotOptimize(loader.search());
    }
    reportBytes(state, scale);
}

// Every line read and deciphered, nothing parsed.
void BM_RawReadAndDecrypt(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (const char* name : {"CoreCollection.data", "mdcache.data"}) {
            QFile file(resourceFile(scale, name));
            file.open(QIODevice::ReadOnly);
            while (!file.atEnd()) {
                const QByteArray line = file.readLine().chopped(1);
                benchmark::DoNotOptimize(InfoWindowMethods::VXProcessDB(QString::fromLatin1(line)));
            }
        }
    }
    reportBytes(state, scale);
}

void BM_ShippedCatalogLoad(benchmark::State& state) {
    for (auto _ : state) {
        InfoWindowMethods::CatalogLoader loader(QString::fromUtf8(VX_SHIPPED_RESOURCES));
        loader.start();
        loader.wait();
        benchmark::DoNotOptimize(loader.search());
    }
}

BENCHMARK(BM_ShippedCatalogLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatalogAndIndexLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadAndDecrypt)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    InfoWindowMethods::CreateCatalogCipher();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

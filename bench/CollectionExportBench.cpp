// The collection export of every entry of a 10,000-entry collection: the selection is
// matched, every entry copied into the export document, and the file written; and the
// document alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "mymodels/MyModelEntry.h"
#include "mymodels/MyModelsExport.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

// A collection of well-filled entries, and their identifiers in list order.
QStringList fillCollection(plist& document, int entries) {
    plistDict* root = document.root();
    root->AddArray(MyModelsDocument::MyModels);
    plistDict* collection = root->child(MyModelsDocument::MyModels);
    QStringList identifiers;
    for (int i = 0; i < entries; ++i) {
        collection->AppendDict();
        plistDict* entry = collection->index(i);
        for (const MyModelEntry::KeyInfo& key : MyModelEntry::Keys) {
            if (key.type == MyModelEntry::KeyType::Boolean) {
                entry->SetBoolean(key.name, i % 2 == 0);
            } else {
                entry->SetString(key.name, QStringLiteral("%1 %2").arg(key.name).arg(i));
            }
        }
        const QString uuid = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper();
        entry->SetString(MyModelEntry::UUID, uuid);
        identifiers << uuid;
    }
    return identifiers;
}

void BM_ExportCollection(benchmark::State& state) {
    QTemporaryDir folder;
    const int entries = int(state.range(0));
    VXUserData::MyModels = std::make_unique<plist>(folder.filePath("models.db"));
    const QStringList identifiers = fillCollection(*VXUserData::MyModels, entries);
    const QString file = folder.filePath("export.xml");
    seams::registry().VXSaveFile = [&file](const QString&) { return file; };
    seams::registry().setExportModel = [](std::unique_ptr<plist>) {};
    for (auto _ : state) {
        VXUserData::ExportCollection(identifiers);
    }
    state.SetItemsProcessed(state.iterations() * entries);
    VXUserData::MyModels.reset();
}
BENCHMARK(BM_ExportCollection)->Arg(10000)->Unit(benchmark::kMillisecond);

// The export document alone, built in memory and not written.
void BM_BuildCollectionExport(benchmark::State& state) {
    QTemporaryDir folder;
    const int entries = int(state.range(0));
    plist collection(folder.filePath("models.db"));
    const QStringList identifiers = fillCollection(collection, entries);
    const plistDict* source = collection.root()->FindChild(MyModelsDocument::MyModels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            MyModelsExport::BuildCollectionExport(source, identifiers, folder.filePath("x.xml")));
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_BuildCollectionExport)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// IWCWBuildComparison of four well-filled Macs with the Mac layout, on screen and for
// print, and of the printed sheet of one Mac: one page, written whole to the page handover
// file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "compare/ComparisonBuilder.h"
#include "store/AppServices.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

const char* const kMacKeys[] = {
    "Introduction",     "MachID",         "FamilyNumber",  "EMC",          "OrderNumber",
    "SupportStatus",    "Colors",         "CaseMaterial",  "DimensionsUS", "Processor",
    "ProcessorSpeed",   "ProcessorCores", "Cache",         "HardDrive",    "StandardPeripherals",
    "OriginalMacOS",    "MaxMacOS",       "RAMLogicBoard", "RAMMax",       "Display",
    "GraphicsCard",     "AirPort",        "Bluetooth",     "Ethernet",     "USB",
    "ThunderboltPort",  "SoundOut",       "PowerAdapter",  "MaxWatts",     "LineVoltage",
    "PowerConsumption", "ENERGYSTAR",     "EPEAT",         "OpTempUS",     "Humidity"};

// Four records of the category, alike in most values and different in some.
void addMacs(plist& catalog, const char* category) {
    plistDict* root = catalog.root();
    root->AddArray(category);
    plistDict* models = root->child(category);
    for (int model = 0; model < 4; ++model) {
        models->AppendDict();
        plistDict* record = models->index(model);
        record->SetString("UUID", QString("1A2B3C4D-0000-4000-8000-00000000000%1").arg(model));
        record->SetString("ModelName", QString("Mac %1").arg(model));
        record->SetString("AppleFileIcon", "mac.png");
        record->SetString("PurchasePriceUSD", QString("$%1,299").arg(model + 1));
        for (int i = 0; i < int(std::size(kMacKeys)); ++i) {
            const bool differs = (i + model) % 3 == 0;
            record->SetString(kMacKeys[i], QString("Value %1").arg(differs ? model : 0));
        }
        record->AddArray("ColorValue");
        record->child("ColorValue")->AppendString("silver");
    }
    plistDict* silver = root->child("VellotrixData")->child("ColorDetails")->child("silver");
    silver->SetString("Value", "E3E4E5");
    silver->SetString("Name", "Silver");
}

void BM_IWCWBuildComparison(benchmark::State& state, bool forPrint, int modelCount) {
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", folder.path().toUtf8());
    plist catalog(folder.filePath("catalog.plist"));
    plist preferences(folder.filePath("prefs.plist"));
    addMacs(catalog, "Macminis");
    appServices().database = &catalog;
    store::preferences().open(&preferences);
    seams::ComparedModels models;
    for (int model = 0; model < modelCount; ++model) {
        models.push_back({"Macminis", model});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(InfoWindowMethods::IWCWBuildComparison(forPrint, models));
    }
    appServices().database = nullptr;
    store::preferences().reset();
}

BENCHMARK_CAPTURE(BM_IWCWBuildComparison, FourMacsOnScreen, false, 4)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IWCWBuildComparison, FourMacsForPrint, true, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IWCWBuildComparison, OneMacForPrint, true, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Vellotrix");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

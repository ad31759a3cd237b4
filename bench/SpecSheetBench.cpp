// IWBuildModel of a typical Mac record: one page, written whole to the page handover
// file. The goal is 2 ms a page or less.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "specsheet/PageBuilder.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

// A well-filled iMac record with its colours, scores and history entry.
void addTypicalMac(plist& catalog, plist& history) {
    plistDict* root = catalog.root();
    root->AddArray("iMacs");
    root->child("iMacs")->AppendDict();
    plistDict* record = root->child("iMacs")->index(0);
    const char* fields[][2] = {{"UUID", "1A2B3C4D-0000-4000-8000-000000000042"},
                               {"ModelName", "iMac (24-inch, M4)"},
                               {"Introduction", "November 8, 2024"},
                               {"MachID", "Mac16,2"},
                               {"FamilyNumber", "A3247"},
                               {"EMC", "8759"},
                               {"OrderNumber", "MWUF3LL/A"},
                               {"PurchasePriceUSD", "$1,299"},
                               {"SupportStatus", "Supported"},
                               {"Colors", "Blue, Purple, Pink"},
                               {"CaseMaterial", "Aluminum"},
                               {"DimensionsUS", "9.8 lbs<br>21.5 x 18.1 x 5.8 in."},
                               {"Processor", "Apple M4"},
                               {"ProcessorSpeed", "4.4 GHz"},
                               {"ProcessorCores", "8"},
                               {"ProcessorNeuralEngineCores", "16"},
                               {"Cache", "16 MB"},
                               {"HardDrive", "256 GB SSD"},
                               {"StandardPeripherals", "Magic Keyboard, Magic Mouse"},
                               {"AirPort", "Wi-Fi 6E"},
                               {"Bluetooth", "5.3"},
                               {"Ethernet", "Gigabit (optional)"},
                               {"USB", "2 x USB 3"},
                               {"ThunderboltPort", "2 x Thunderbolt 4"},
                               {"SoundOut", "3.5 mm headphone jack"},
                               {"PowerPort", "Magnetic"},
                               {"PowerAdapter", "143 W"},
                               {"MaxWatts", "143 W"},
                               {"LineVoltage", "100-240 V AC"},
                               {"AcousticalPerformance", "20 dBA"},
                               {"PowerConsumption", "15 W idle"},
                               {"ENERGYSTAR", "Yes"},
                               {"EPEAT", "Gold"},
                               {"Image", "imac-m4.png"},
                               {"ImageCredit", "Example"},
                               {"ImageCreditURL", "https://e"},
                               {"ImageCreditLicense", "CC BY 4.0"},
                               {"ImageCreditLicenseURL", "https://l"},
                               {"ImageSourceURL", "https://s"},
                               {"Codename", "J623"},
                               {"Tagline", "Designed for Apple Intelligence."},
                               {"ApplePressReleaseURL", "https://www.apple.com/newsroom/"}};
    for (const auto& [key, value] : fields) {
        record->SetString(key, value);
    }
    record->child("PerformanceResults")->SetString("Scores6", "3700");
    record->AddArray("ColorValue");
    for (const char* id : {"blue", "purple", "pink"}) {
        record->child("ColorValue")->AppendString(id);
        plistDict* color = root->child("VellotrixData")->child("ColorDetails")->child(id);
        color->SetString("Value", "3366CC");
        color->SetString("Name", id);
    }
    plistDict* entry =
        history.root()->child("Index")->child("1A2B3C4D-0000-4000-8000-000000000042");
    entry->SetString("HistoryText",
                     QString("The iMac with M4 was announced in October 2024. ").repeated(20));
    entry->SetString("HistoryTextCredit", "Wikipedia");
    entry->SetString("HistoryTextCreditURL", "https://en.wikipedia.org/wiki/IMac");
}

void BM_IWBuildModel(benchmark::State& state, const char* segment) {
    QTemporaryDir folder;
    qputenv("XDG_CACHE_HOME", folder.path().toUtf8());
    plist catalog(folder.filePath("catalog.plist"));
    plist history(folder.filePath("history.plist"));
    plist preferences(folder.filePath("prefs.plist"));
    addTypicalMac(catalog, history);
    appServices().database = &catalog;
    appServices().history = &history;
    appServices().prefs = &preferences;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InfoWindowMethods::IWBuildModel("iMacs", 0, segment));
    }
    appServices().database = nullptr;
    appServices().history = nullptr;
    appServices().prefs = nullptr;
}

BENCHMARK_CAPTURE(BM_IWBuildModel, General, "General")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IWBuildModel, Connections, "Connections")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_IWBuildModel, History, "History")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Vellotrix");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

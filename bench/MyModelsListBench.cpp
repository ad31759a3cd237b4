// Loading My Models lists over a collection of 10,000 entries on a synthetic catalog of
// about the shipped size (the whole collection, Recents, In Warranty and the "Mac" group
// with its 18 category passes), and listing a Smart Category of three conditions over the
// synthetic catalog ten times the shipped size.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "ProgramBench.h"
#include "SyntheticCatalog.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/SQLDateTime.h"
#include "mymodels/UserDataHost.h"
#include "mymodels/VXUserData.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogLoader.h"
#include "store/GenerateUUID.h"
#include "store/Preferences.h"
#include "store/plist.h"

namespace {

constexpr int kEntries = 10'000;
const char* const kMyModelsRows[] = {"My Models", "Recents", "In Warranty", "Mac"};

// A main window on a synthetic catalog, with empty preferences and annotations.
class CatalogWindow {
  public:
    explicit CatalogWindow(int scale) : catalog_(scale), loader_(catalog_.resources()) {
        loader_.start();
        loader_.wait();
        prefs_ = std::make_unique<plist>(folder_.filePath("preferences.plist"));
        AppServices& app = appServices();
        app.database = loader_.database();
        app.search = loader_.search();
        store::preferences().open(prefs_.get());
        mymodels::userDataHost().resources =
            std::make_unique<plist>(folder_.filePath("vellotrix.db"));
        window_ = MainWindow::Instance();
    }

    ~CatalogWindow() {
        delete window_;
        mymodels::userDataHost().resources.reset();
        AppServices& app = appServices();
        app.database = nullptr;
        app.search = nullptr;
        store::preferences().reset();
    }

    MainWindow& window() const { return *window_; }
    QString folder() const { return folder_.path(); }

    // The UUIDs of the catalog's models, in category order.
    QStringList modelUUIDs() const {
        QStringList uuids;
        for (const QString& key : InfoWindowMethods::VXGlobalCategoryList) {
            const plistDict* records = appServices().database->root()->FindChild(key);
            for (qint64 i = 0; records != nullptr && i < records->count(); ++i) {
                uuids << records->index(i)->ReadText(QStringLiteral("UUID"));
            }
        }
        return uuids;
    }

  private:
    bench::SyntheticCatalog catalog_;
    InfoWindowMethods::CatalogLoader loader_;
    QTemporaryDir folder_;
    std::unique_ptr<plist> prefs_;
    MainWindow* window_ = nullptr;
};

// Entries of varied models, save dates over the last 60 days, end dates over the next
// three years or the last one, every tenth archived.
void fillCollection(const CatalogWindow& window) {
    VXUserData::MyModels = std::make_unique<plist>(window.folder() + QStringLiteral("/models.db"));
    plistDict* root = VXUserData::MyModels->root();
    root->AddArray(QStringLiteral("MyModels"));
    plistDict* entries = root->child(QStringLiteral("MyModels"));
    const QStringList models = window.modelUUIDs();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < kEntries; ++i) {
        entries->AppendDict();
        plistDict* entry = entries->index(i);
        entry->SetString(QStringLiteral("Description"), QStringLiteral("Device %1").arg(i));
        entry->SetString(QStringLiteral("SerialNumber"),
                         QStringLiteral("C02%1").arg((i * 7919) % 100'000, 8, 10, QChar('0')));
        entry->SetString(QStringLiteral("UUID"), InfoWindowMethods::VXGenerateUUID());
        entry->SetString(QStringLiteral("ModelUUID"), models[(i * 31) % models.size()]);
        entry->SetString(QStringLiteral("LastUpdated"),
                         mymodels::SQLDateTimeText(now.addSecs(-qint64(i % 60) * 86'400)));
        entry->SetString(
            QStringLiteral("CoverageEndDate"),
            QLocale().toString(now.date().addDays(i % 1461 - 365), QLocale::ShortFormat));
        entry->SetBoolean(QStringLiteral("IsArchived"), i % 10 == 0);
    }
}

// The window of the scale last asked for; closed by main() while the application lives.
std::map<int, std::unique_ptr<CatalogWindow>>& openWindows() {
    static std::map<int, std::unique_ptr<CatalogWindow>> windows;
    return windows;
}

CatalogWindow& catalogWindow(int scale) {
    auto& windows = openWindows();
    if (windows.count(scale) == 0) {
        windows.clear();
        windows[scale] = std::make_unique<CatalogWindow>(scale);
    }
    return *windows[scale];
}

void BM_MyModelsList(benchmark::State& state) {
    CatalogWindow& catalog = catalogWindow(1);
    if (VXUserData::MyModels == nullptr) {
        fillCollection(catalog);
    }
    MainWindow& window = catalog.window();
    const QString row = QString::fromLatin1(kMyModelsRows[state.range(0)]);
    state.SetLabel(row.toStdString());
    for (auto _ : state) {
        window.mdlist->removeAllRows();
        window.mlist->removeAllRows();
        window.CategoryIsMyModels(row);
        benchmark::DoNotOptimize(window.mlist->rowCount());
    }
    state.counters["entries"] = kEntries;
    state.counters["rows"] = window.mlist->rowCount();
}

BENCHMARK(BM_MyModelsList)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SmartCategory(benchmark::State& state) {
    CatalogWindow& catalog = catalogWindow(10);
    MainWindow& window = catalog.window();
    plistDict* annotations = mymodels::userDataHost().resources->root();
    if (!annotations->Exists(QStringLiteral("SmartCategories"))) {
        annotations->AddArray(QStringLiteral("SmartCategories"));
        plistDict* all = annotations->child(QStringLiteral("SmartCategories"));
        all->AppendDict();
        plistDict* smart = all->index(0);
        smart->SetString(QStringLiteral("UUID"), QStringLiteral("BENCH"));
        smart->SetString(QStringLiteral("MatchCondition"), QStringLiteral("All"));
        smart->AddArray(QStringLiteral("Conditions"));
        plistDict* conditions = smart->child(QStringLiteral("Conditions"));
        const auto add = [&](const char* specification, const char* type, const char* search) {
            conditions->AppendDict();
            plistDict* condition = conditions->index(conditions->count() - 1);
            condition->SetString(QStringLiteral("SearchSpecification"), specification);
            condition->SetString(QStringLiteral("Type"), type);
            condition->SetString(QStringLiteral("SearchString"), search);
        };
        add("Display", "Contains", "inch");
        add("ModelName", "Does not contain", "2011");
        add("ColorLabel", "ColorLabel", "");
        conditions->index(2)->SetInteger(QStringLiteral("ColorLabelSelection"), 1);
        window.clist->addRow(QStringLiteral("Bench"));
        window.clist->setSelectedRow(0);
    }
    for (auto _ : state) {
        window.mlist->removeAllRows();
        for (const QString& key : InfoWindowMethods::VXGlobalCategoryList) {
            window.AddBySmartCategory(key, QStringLiteral("BENCH"));
        }
        window.mlist->SortModelsByDate();
        benchmark::DoNotOptimize(window.mlist->rowCount());
    }
    state.counters["models"] = static_cast<double>(catalog.modelUUIDs().size());
    state.counters["matches"] = window.mlist->rowCount();
}

BENCHMARK(BM_SmartCategory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunProgramBenchmarks(argc, argv, [] {
        openWindows().clear();
        VXUserData::MyModels.reset();
    });
}

// One keystroke in the main window's search field on All Models: the list rebuilt from the
// search snapshot, for a synthetic catalog of about the shipped size (1) and one ten times
// larger (10). The second argument picks the text: a narrow one and one every row matches.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "SyntheticCatalog.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/UserDataHost.h"
#include "shell/ShellPreferences.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/plist.h"

namespace {

constexpr int kShippedModels = 600;
const char* const kTexts[] = {"model 12", "synthetic"};

// A main window listing All Models of a synthetic catalog, with its snapshot taken.
class ListedCatalog {
  public:
    explicit ListedCatalog(int scale)
        : catalog_(kShippedModels * scale), loader_(catalog_.resources()) {
        loader_.start();
        loader_.wait();
        prefs_ = std::make_unique<plist>(folder_.filePath("preferences.plist"));
        AppServices& app = appServices();
        app.database = loader_.database();
        app.search = loader_.search();
        app.prefs = prefs_.get();
        shell::setPreferencesDocument(prefs_.get());
        mymodels::userDataHost().resources =
            std::make_unique<plist>(folder_.filePath("vellotrix.db"));
        window_ = MainWindow::Instance();
        for (const QString& key : InfoWindowMethods::VXGlobalCategoryList) {
            window_->VXAddModels(key);
        }
        window_->mlist->SortModelsByDate();
        window_->CreateSearchCopy();
        window_->clist->addRow(QStringLiteral("All Models"));
        window_->clist->setSelectedRow(0);
        warmUp();
    }

    ~ListedCatalog() {
        delete window_;
        AppServices& app = appServices();
        app.database = nullptr;
        app.search = nullptr;
        app.prefs = nullptr;
        shell::setPreferencesDocument(nullptr);
    }

    MainWindow& window() const { return *window_; }
    int rows() const { return window_->SearchCache->rowCount(); }

  private:
    // The first search of a session reads every listed model's index entry and leaves a
    // notes entry behind for each; the keystrokes measured come after it.
    void warmUp() {
        for (int row = 0; row < rows(); ++row) {
            window_->VXAddBySmartSearch(window_->SearchCache->cell(row, 4), QStringLiteral("x"));
        }
    }

    bench::SyntheticCatalog catalog_;
    InfoWindowMethods::CatalogLoader loader_;
    QTemporaryDir folder_;
    std::unique_ptr<plist> prefs_;
    MainWindow* window_ = nullptr;
};

ListedCatalog& listedCatalog(int scale) {
    static std::map<int, std::unique_ptr<ListedCatalog>> catalogs;
    if (catalogs.count(scale) == 0) {
        catalogs.clear();
        catalogs[scale] = std::make_unique<ListedCatalog>(scale);
    }
    return *catalogs[scale];
}

void BM_SearchKeystroke(benchmark::State& state) {
    ListedCatalog& listed = listedCatalog(static_cast<int>(state.range(0)));
    const QString text = QString::fromLatin1(kTexts[state.range(1)]);
    MainWindow& window = listed.window();
    for (auto _ : state) {
        window.SearchStart(text);
        benchmark::DoNotOptimize(window.mlist->rowCount());
    }
    state.counters["rows"] = listed.rows();
    state.counters["matches"] = window.mlist->rowCount();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * listed.rows());
}

BENCHMARK(BM_SearchKeystroke)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"scale", "text"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    InfoWindowMethods::CreateCatalogCipher();
    InfoWindowMethods::VXLoadAllCategories();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Keystrokes in the main window's search field on All Models, for a catalog of the shipped
// shape (1) and one ten times larger (10), on a shown window: the list rebuilt from the
// search snapshot, laid out and painted. The first keystroke, a moment after the list is
// shown as before anyone can type, is timed on a fresh window each time; later ones on one
// window. The second argument picks the text: a narrow one and one that every row matches.
// Beside them, the fill of All Models that takes the snapshot, painted, on a fresh window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "ProgramBench.h"
#include "SyntheticCatalog.h"
#include "kit/Timer.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/UserDataHost.h"
#include "store/AppServices.h"
#include "store/CatalogLoader.h"
#include "store/Preferences.h"
#include "store/plist.h"

namespace {

const char* const kTexts[] = {"macbook pro", "a"};
constexpr int kFirstKeyAfterMs = 400;

// The catalog of one scale, loaded as the program loads it.
class LoadedCatalog {
  public:
    explicit LoadedCatalog(int scale)
        : scale_(scale), catalog_(scale), loader_(catalog_.resources()) {
        loader_.start();
        loader_.wait();
        AppServices& app = appServices();
        app.database = loader_.database();
        app.search = loader_.search();
        app.searchTexts = loader_.searchTexts();
    }
    ~LoadedCatalog() {
        AppServices& app = appServices();
        app.database = nullptr;
        app.search = nullptr;
        app.searchTexts = nullptr;
    }

    int scale() const { return scale_; }

  private:
    int scale_;
    bench::SyntheticCatalog catalog_;
    InfoWindowMethods::CatalogLoader loader_;
};

// A shown main window on fresh preferences and annotations, which lists All Models.
class ListedWindow {
  public:
    ListedWindow() {
        prefs_ = std::make_unique<plist>(folder_.filePath("preferences.plist"));
        store::preferences().open(prefs_.get());
        mymodels::userDataHost().resources =
            std::make_unique<plist>(folder_.filePath("vellotrix.db"));
        window_ = MainWindow::Instance();
        window_->show();
    }

    ~ListedWindow() {
        delete window_;
        mymodels::userDataHost().resources.reset();
        store::preferences().open(nullptr);
    }

    int rows() const { return window_->SearchCache->rowCount(); }
    int listed() const { return window_->mlist->rowCount(); }

    // All Models listed, its snapshot taken, laid out and painted.
    void fill() {
        selectAllModels();
        paint();
    }

    // The window shown for a moment before the first key, as before anyone can type.
    static void waitAsAPersonDoes() {
        QEventLoop loop;
        QTimer::singleShot(kFirstKeyAfterMs, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // One keystroke as the user sees it: the search, then layout and paint.
    void type(const QString& text) {
        window_->SearchStart(text);
        paint();
    }

  private:
    // The sidebar's All Models row, loaded at once as its timer would load it.
    void selectAllModels() {
        kit::ListBox& sidebar = *window_->clist;
        for (int row = 0; row < sidebar.rowCount(); ++row) {
            if (sidebar.cell(row, 0) == QLatin1String("All Models")) {
                sidebar.setSelectedRow(row);
            }
        }
        window_->UpdateCategories->setMode(kit::Timer::Mode::Off);
        window_->UpdateCategories_Action();
    }

    void paint() {
        QCoreApplication::sendPostedEvents();
        window_->repaint();
    }

    QTemporaryDir folder_;
    std::unique_ptr<plist> prefs_;
    MainWindow* window_ = nullptr;
};

// One catalog and one window at a time; main() ends both while the application lives.
std::unique_ptr<ListedWindow> listedWindow;
std::unique_ptr<LoadedCatalog> loadedCatalog;

void loadScale(int scale) {
    if (!loadedCatalog || loadedCatalog->scale() != scale) {
        listedWindow.reset();
        loadedCatalog.reset();
        loadedCatalog = std::make_unique<LoadedCatalog>(scale);
    }
}

// A fresh window listing All Models, shown for a moment as before anyone can type.
void openListedWindow() {
    listedWindow.reset();
    listedWindow = std::make_unique<ListedWindow>();
    listedWindow->fill();
    ListedWindow::waitAsAPersonDoes();
}

void report(benchmark::State& state) {
    state.counters["rows"] = listedWindow->rows();
    state.counters["matches"] = listedWindow->listed();
}

void BM_FirstKeystroke(benchmark::State& state) {
    loadScale(static_cast<int>(state.range(0)));
    const QString text = QString::fromLatin1(kTexts[state.range(1)]);
    for (auto _ : state) {
        openListedWindow();
        QElapsedTimer timer;
        timer.start();
        listedWindow->type(text);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
    }
    report(state);
}

void BM_LaterKeystroke(benchmark::State& state) {
    loadScale(static_cast<int>(state.range(0)));
    if (!listedWindow) {
        openListedWindow();
    }
    const QString text = QString::fromLatin1(kTexts[state.range(1)]);
    listedWindow->type(text);
    for (auto _ : state) {
        listedWindow->type(text);
    }
    report(state);
}

void BM_Fill(benchmark::State& state) {
    loadScale(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        listedWindow.reset();
        listedWindow = std::make_unique<ListedWindow>();
        QElapsedTimer timer;
        timer.start();
        listedWindow->fill();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
    }
    state.counters["rows"] = listedWindow->rows();
    listedWindow.reset();
}

BENCHMARK(BM_Fill)
    ->ArgsProduct({{1, 10}})
    ->ArgNames({"scale"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_FirstKeystroke)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"scale", "text"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_LaterKeystroke)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"scale", "text"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunProgramBenchmarks(argc, argv, [] {
        listedWindow.reset();
        loadedCatalog.reset();
    });
}

// Launches a minimal Qt window and Vellotrix alternately on the current display, N times
// each, at 1x (the shipped catalog) and 10x (every model ten times). Each launch gets a
// fresh home, so every Vellotrix run is a first run of the program; the caches of the
// system's libraries (media framework registry, compiled shaders) are kept from launch to
// launch, as on a desktop after its very first run. Prints medians of:
// - launch to mapped window of both, Vellotrix's launch to filled list, and their ratios;
// - in the running program, with input sent through XTest as soon as the list shows: a
//   double-click on the first row to its model window's page painted, the same on the
//   second row once that window is closed, and their ratio;
// - the first keystroke in the search field to the list refilled, a later keystroke, and
//   their ratio; each key is sent a typing pause after the last input was handled, so
//   that no key waits for what the click or key before it started.
//   xvfb-run -a -s '-screen 0 1920x1200x24' scripts/with-window-manager build/bin/startup [runs]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "ProbedLaunch.h"
#include "ScreenInput.h"
#include "SyntheticCatalog.h"

namespace {

const char* const kCatalogFiles[] = {"CoreCollection.data", "mdcache.data", "CoreHistory.data"};
// After the first keystroke ("m"), the later ones add a letter and take it back, so that
// each searches about as many models as the first.
const char* const kLaterKeys[] = {"a", "BackSpace", "a", "BackSpace", "a", "BackSpace"};
constexpr unsigned long kTypingPauseMs = 100;

double millisecondsBetween(qint64 from, qint64 to) {
    return static_cast<double>(to - from) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct VellotrixRun {
    double mappedMs = 0;
    double filledMs = 0;
    double firstWindowMs = 0;
    double secondWindowMs = 0;
    double firstKeyMs = 0;
    double laterKeyMs = 0;
};

// Sends the input and returns the milliseconds until the probe writes the named moment.
std::optional<double> timeUntil(ProbedLaunch& launch, const QByteArray& moment,
                                const std::function<void()>& send) {
    const qint64 sent = steadyNow();
    send();
    const auto line = launch.next(moment);
    if (!line || line->isEmpty()) {
        return std::nullopt;
    }
    return millisecondsBetween(sent, line->first());
}

bool mainWindowActive(ProbedLaunch& launch) {
    return launch.waitUntilOn("main-window-active", "main-window-inactive");
}

// Double-clicks the row, times until its model window's page is painted, and closes the
// window again with Ctrl+W.
std::optional<double> openModelWindow(ProbedLaunch& launch, ScreenInput& input, QPoint row) {
    const auto opened = timeUntil(launch, "model-window", [&] { input.doubleClick(row); });
    if (!opened) {
        return std::nullopt;
    }
    input.typeKeyWithControl("w");
    if (!launch.next("model-window-closed") || !mainWindowActive(launch)) {
        return std::nullopt;
    }
    return opened;
}

bool focusSearchField(ProbedLaunch& launch, ScreenInput& input, QPoint field) {
    input.click(field);
    return launch.waitUntilOn("search-focused", "search-unfocused");
}

std::optional<double> timeKeystroke(ProbedLaunch& launch, ScreenInput& input, const char* key) {
    QThread::msleep(kTypingPauseMs);
    return timeUntil(launch, "search", [&] { input.typeKey(key); });
}

// Types into the focused search field, each key once the list has shown the last search.
bool timeKeystrokes(ProbedLaunch& launch, ScreenInput& input, VellotrixRun& run) {
    const auto firstKey = timeKeystroke(launch, input, "m");
    if (!firstKey) {
        return false;
    }
    run.firstKeyMs = *firstKey;
    std::vector<double> laterKeys;
    for (const char* key : kLaterKeys) {
        const auto later = timeKeystroke(launch, input, key);
        if (!later) {
            return false;
        }
        laterKeys.push_back(*later);
    }
    run.laterKeyMs = median(laterKeys);
    return true;
}

std::optional<VellotrixRun> runVellotrix(const LaunchFolders& folders, ScreenInput& input) {
    ProbedLaunch launch(QCoreApplication::applicationDirPath() + "/vellotrix", folders);
    const auto mapped = launch.next("mapped");
    const auto filled = mapped ? launch.next("filled") : std::nullopt;
    const auto layout = filled ? launch.next("layout") : std::nullopt;
    if (!layout || layout->size() != 6) {
        return std::nullopt;
    }
    VellotrixRun run;
    run.mappedMs = millisecondsBetween(launch.startTime(), mapped->first());
    run.filledMs = millisecondsBetween(launch.startTime(), filled->first());
    const QPoint firstRow((*layout)[0], (*layout)[1]);
    const QPoint secondRow((*layout)[2], (*layout)[3]);
    const QPoint searchField((*layout)[4], (*layout)[5]);
    if (!mainWindowActive(launch)) {
        return std::nullopt;
    }
    const auto firstWindow = openModelWindow(launch, input, firstRow);
    const auto secondWindow =
        firstWindow ? openModelWindow(launch, input, secondRow) : std::nullopt;
    if (!secondWindow || !focusSearchField(launch, input, searchField)) {
        return std::nullopt;
    }
    run.firstWindowMs = *firstWindow;
    run.secondWindowMs = *secondWindow;
    return timeKeystrokes(launch, input, run) ? std::optional(run) : std::nullopt;
}

std::optional<double> minimalWindowMapped() {
    ProbedLaunch launch(QCoreApplication::applicationDirPath() + "/startup_minimal_window", {});
    const auto mapped = launch.next("mapped");
    if (!mapped || mapped->isEmpty()) {
        return std::nullopt;
    }
    return millisecondsBetween(launch.startTime(), mapped->first());
}

// The shipped Resources with the catalog files of another catalog in their place.
void overlayResources(const QString& shipped, const QString& catalog, const QString& folder) {
    QDir().mkpath(folder);
    for (const QFileInfo& entry :
         QDir(shipped).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QFile::link(entry.absoluteFilePath(), folder + '/' + entry.fileName());
    }
    for (const char* name : kCatalogFiles) {
        QFile::remove(folder + '/' + name);
        QFile::link(catalog + '/' + name, folder + '/' + name);
    }
}

struct ScaleFigures {
    int scale = 1;
    double minimalMappedMs = 0;
    VellotrixRun vellotrix;
};

std::optional<ScaleFigures> measure(int scale, const LaunchFolders& folders, int runs,
                                    ScreenInput& input) {
    std::vector<double> minimalMapped;
    std::vector<VellotrixRun> vellotrixRuns;
    for (int i = 0; i < runs; ++i) {
        const auto minimal = minimalWindowMapped();
        const auto vellotrix = runVellotrix(folders, input);
        if (!minimal || !vellotrix) {
            return std::nullopt;
        }
        minimalMapped.push_back(*minimal);
        vellotrixRuns.push_back(*vellotrix);
    }
    const auto medianOf = [&](double VellotrixRun::*figure) {
        std::vector<double> values;
        for (const VellotrixRun& run : vellotrixRuns) {
            values.push_back(run.*figure);
        }
        return median(values);
    };
    ScaleFigures figures;
    figures.scale = scale;
    figures.minimalMappedMs = median(minimalMapped);
    figures.vellotrix = {
        medianOf(&VellotrixRun::mappedMs),      medianOf(&VellotrixRun::filledMs),
        medianOf(&VellotrixRun::firstWindowMs), medianOf(&VellotrixRun::secondWindowMs),
        medianOf(&VellotrixRun::firstKeyMs),    medianOf(&VellotrixRun::laterKeyMs)};
    return figures;
}

void report(const std::vector<ScaleFigures>& scales, int runs, QTextStream& out) {
    out << "median of " << runs << " launches each, in ms\n\n"
        << "from launch\n"
        << "scale  minimal mapped  vellotrix mapped  vellotrix filled  mapped ratio  filled "
           "ratio\n";
    for (const ScaleFigures& figures : scales) {
        const VellotrixRun& v = figures.vellotrix;
        out << QString("%1x  %2  %3  %4  %5  %6\n")
                   .arg(figures.scale, 2)
                   .arg(figures.minimalMappedMs, 14, 'f', 1)
                   .arg(v.mappedMs, 16, 'f', 1)
                   .arg(v.filledMs, 16, 'f', 1)
                   .arg(v.mappedMs / figures.minimalMappedMs, 12, 'f', 2)
                   .arg(v.filledMs / figures.minimalMappedMs, 12, 'f', 2);
    }
    out << "\nin the running program, from the input sent\n"
        << "scale  first model window  second model window  window ratio  first keystroke  "
           "later keystroke  keystroke ratio\n";
    for (const ScaleFigures& figures : scales) {
        const VellotrixRun& v = figures.vellotrix;
        out << QString("%1x  %2  %3  %4  %5  %6  %7\n")
                   .arg(figures.scale, 2)
                   .arg(v.firstWindowMs, 18, 'f', 1)
                   .arg(v.secondWindowMs, 19, 'f', 1)
                   .arg(v.firstWindowMs / v.secondWindowMs, 12, 'f', 2)
                   .arg(v.firstKeyMs, 15, 'f', 1)
                   .arg(v.laterKeyMs, 15, 'f', 1)
                   .arg(v.firstKeyMs / v.laterKeyMs, 15, 'f', 2);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 7;
    QTextStream out(stdout);
    ScreenInput input;
    if (!input.isAvailable()) {
        out << "no X display with the XTest extension\n";
        return 1;
    }
    // One launch, not counted, builds the libraries' caches that the others keep.
    QTemporaryDir libraryCaches;
    const LaunchFolders shipped{QString(), libraryCaches.path()};
    runVellotrix(shipped, input);
    std::vector<ScaleFigures> scales;
    if (const auto figures = measure(1, shipped, runs, input)) {
        scales.push_back(*figures);
    }
    const bench::SyntheticCatalog tenfold(10);
    QTemporaryDir overlay;
    overlayResources(QCoreApplication::applicationDirPath() + "/../Resources", tenfold.resources(),
                     overlay.filePath("Resources"));
    const LaunchFolders tenTimes{overlay.filePath("Resources"), libraryCaches.path()};
    if (const auto figures = measure(10, tenTimes, runs, input)) {
        scales.push_back(*figures);
    }
    if (scales.size() != 2) {
        out << "a launch did not finish; is there a display with a window manager?\n";
        return 1;
    }
    report(scales, runs, out);
    return 0;
}

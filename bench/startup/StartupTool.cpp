// Launches a minimal Qt window and Vellotrix alternately on the current display, N times
// each, at 1x (the shipped catalog) and 10x (every model ten times), and prints the median
// launch-to-mapped time of both, Vellotrix's launch-to-filled-list time, and their ratios.
// Each launch gets a fresh home, so every Vellotrix run is a first run.
//   xvfb-run -a build/bin/startup [runs]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "SyntheticCatalog.h"

namespace {

constexpr int kTimeoutMs = 60'000;
const char* const kCatalogFiles[] = {"CoreCollection.data", "mdcache.data", "CoreHistory.data"};

qint64 steadyNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

struct Launch {
    double mappedMs = 0;
    double filledMs = 0;
};

// Runs the program until it has written every moment asked for; the times are from launch.
std::optional<Launch> launch(const QString& program, const QString& resources, bool untilFilled) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        environment.insert(name, home.filePath(name));
    }
    QDir().mkpath(home.filePath("runtime"));
    QFile::setPermissions(home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    environment.insert("VELLOTRIX_STARTUP_PROBE", "1");
    if (!resources.isEmpty()) {
        environment.insert("VELLOTRIX_RESOURCES", resources);
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 start = steadyNow();
    child.start(program, {});
    Launch times;
    bool mapped = false;
    bool filled = false;
    while ((!mapped || (untilFilled && !filled)) && child.waitForReadyRead(kTimeoutMs)) {
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.size() != 2) {
                continue;
            }
            const double ms = static_cast<double>(words[1].toLongLong() - start) / 1e6;
            if (words[0] == "mapped") {
                mapped = true;
                times.mappedMs = ms;
            } else if (words[0] == "filled") {
                filled = true;
                times.filledMs = ms;
            }
        }
    }
    child.kill();
    child.waitForFinished();
    if (!mapped || (untilFilled && !filled)) {
        return std::nullopt;
    }
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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

bool measure(int scale, const QString& resources, int runs, QTextStream& out) {
    const QString bin = QCoreApplication::applicationDirPath();
    std::vector<double> minimalMapped;
    std::vector<double> mapped;
    std::vector<double> filled;
    for (int run = 0; run < runs; ++run) {
        const auto minimal = launch(bin + "/startup_minimal_window", QString(), false);
        const auto vellotrix = launch(bin + "/vellotrix", resources, true);
        if (!minimal || !vellotrix) {
            out << "a launch did not finish; is there a display?\n";
            return false;
        }
        minimalMapped.push_back(minimal->mappedMs);
        mapped.push_back(vellotrix->mappedMs);
        filled.push_back(vellotrix->filledMs);
    }
    const double base = median(minimalMapped);
    out << QString("%1x  %2  %3  %4  %5  %6\n")
               .arg(scale, 2)
               .arg(base, 14, 'f', 1)
               .arg(median(mapped), 16, 'f', 1)
               .arg(median(filled), 16, 'f', 1)
               .arg(median(mapped) / base, 12, 'f', 2)
               .arg(median(filled) / base, 12, 'f', 2);
    out.flush();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int runs = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 7;
    QTextStream out(stdout);
    out << "median of " << runs << " launches each, in ms from launch\n"
        << "scale  minimal mapped  vellotrix mapped  vellotrix filled  mapped ratio  filled "
           "ratio\n";
    if (!measure(1, QString(), runs, out)) {
        return 1;
    }
    const bench::SyntheticCatalog tenfold(10);
    QTemporaryDir overlay;
    const QString shipped = QCoreApplication::applicationDirPath() + "/../Resources";
    overlayResources(shipped, tenfold.resources(), overlay.filePath("Resources"));
    return measure(10, overlay.filePath("Resources"), runs, out) ? 0 : 1;
}

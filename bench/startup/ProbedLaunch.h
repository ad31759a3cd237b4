#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// Where a launch finds its Resources (empty: the program's own) and the caches that the
// system's libraries build on a desktop's first run and keep (empty: a fresh home's).
struct LaunchFolders {
    QString resources;
    QString libraryCaches;
};

// A program launched with a fresh home and VELLOTRIX_STARTUP_PROBE set, and the probe's
// lines ("name number...") as they arrive. The program is ended with the object.
class ProbedLaunch {
  public:
    ProbedLaunch(const QString& program, const LaunchFolders& folders);
    ~ProbedLaunch();
    ProbedLaunch(const ProbedLaunch&) = delete;
    ProbedLaunch& operator=(const ProbedLaunch&) = delete;

    // The steady-clock time in nanoseconds just before the program was started.
    qint64 startTime() const { return start_; }
    // Reads on until a line of that name arrives and returns its numbers; none when the
    // program ends or a minute passes first.
    std::optional<QList<qint64>> next(const QByteArray& name);
    // For a state the probe reports by a pair of moments ("search-focused",
    // "search-unfocused"): returns at once when the last one written so far is `on`, and
    // otherwise reads on until it is. False when the program ends or a minute passes first.
    bool waitUntilOn(const QByteArray& on, const QByteArray& off);

  private:
    QByteArray readLine(QList<qint64>& numbers);

    QTemporaryDir home_;
    QProcess child_;
    qint64 start_ = 0;
    // The first number of the last line of each name read so far.
    QHash<QByteArray, qint64> latest_;
    QByteArray lastLine_;
};

// The steady-clock time in nanoseconds, as the probe writes it.
qint64 steadyNow();

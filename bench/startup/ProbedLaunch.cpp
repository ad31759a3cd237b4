#include "ProbedLaunch.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <chrono>

namespace {

constexpr int kTimeoutMs = 60'000;

QProcessEnvironment freshEnvironment(const QTemporaryDir& home, const LaunchFolders& folders) {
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
    if (!folders.resources.isEmpty()) {
        environment.insert("VELLOTRIX_RESOURCES", folders.resources);
    }
    if (!folders.libraryCaches.isEmpty()) {
        const QDir caches(folders.libraryCaches);
        environment.insert("GST_REGISTRY", caches.filePath("gstreamer-registry.bin"));
        environment.insert("MESA_SHADER_CACHE_DIR", caches.filePath("mesa-shaders"));
    }
    return environment;
}

}  // namespace

qint64 steadyNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

ProbedLaunch::ProbedLaunch(const QString& program, const LaunchFolders& folders) {
    child_.setProcessEnvironment(freshEnvironment(home_, folders));
    child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start_ = steadyNow();
    child_.start(program, {});
}

ProbedLaunch::~ProbedLaunch() {
    child_.kill();
    child_.waitForFinished();
}

std::optional<QList<qint64>> ProbedLaunch::next(const QByteArray& name) {
    const QDeadlineTimer deadline(kTimeoutMs);
    for (;;) {
        while (child_.canReadLine()) {
            QList<qint64> numbers;
            if (readLine(numbers) == name) {
                return numbers;
            }
        }
        if (!child_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            qWarning("startup: the probe wrote no \"%s\" line; the last was \"%s\"",
                     name.constData(), lastLine_.constData());
            return std::nullopt;
        }
    }
}

bool ProbedLaunch::waitUntilOn(const QByteArray& on, const QByteArray& off) {
    child_.waitForReadyRead(0);
    while (child_.canReadLine()) {
        QList<qint64> numbers;
        readLine(numbers);
    }
    if (latest_.value(on, -1) > latest_.value(off, -1)) {
        return true;
    }
    return next(on).has_value();
}

QByteArray ProbedLaunch::readLine(QList<qint64>& numbers) {
    lastLine_ = child_.readLine().trimmed();
    const QList<QByteArray> words = lastLine_.split(' ');
    for (qsizetype i = 1; i < words.size(); ++i) {
        numbers.append(words[i].toLongLong());
    }
    latest_.insert(words[0], numbers.value(0, -1));
    return words[0];
}

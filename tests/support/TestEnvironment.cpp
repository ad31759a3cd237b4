#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace test {
namespace {

std::unique_ptr<QTemporaryDir>& currentFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

void setVariable(const char* name, const QString& value) {
    qputenv(name, value.toUtf8());
}

bool copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(source);
        const bool copied =
            it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!copied) {
            return false;
        }
    }
    return true;
}

}  // namespace

void TestEnvironment::beginTest() {
    currentFolder() = std::make_unique<QTemporaryDir>();
    const QString root = currentFolder()->path();
    const QString homePath = root + "/home";
    QDir().mkpath(homePath);
    setVariable("HOME", homePath);
    setVariable("XDG_CONFIG_HOME", homePath + "/.config");
    setVariable("XDG_DATA_HOME", homePath + "/.local/share");
    setVariable("XDG_CACHE_HOME", homePath + "/.cache");
    const QString runtimePath = root + "/runtime";
    QDir().mkpath(runtimePath);
    QFile::setPermissions(runtimePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setVariable("XDG_RUNTIME_DIR", runtimePath);
    setVariable("VELLOTRIX_RESOURCES", buildResources());
    qunsetenv("VELLOTRIX_OS_VERSION");
    qunsetenv("VELLOTRIX_MODEL_IDENTIFIER");
}

void TestEnvironment::endTest() {
    currentFolder().reset();
}

QString TestEnvironment::temporaryFolder() {
    return currentFolder() ? currentFolder()->path() : QString();
}

QString TestEnvironment::home() {
    return temporaryFolder() + "/home";
}

QString TestEnvironment::buildResources() {
    return QString::fromUtf8(VX_TEST_RESOURCES_DIR);
}

QString TestEnvironment::useResourcesCopy() {
    const QString copy = temporaryFolder() + "/Resources";
    if (!copyFolder(buildResources(), copy)) {
        qFatal("could not copy the build's Resources for a test");
    }
    setVariable("VELLOTRIX_RESOURCES", copy);
    return copy;
}

QString fixturePath(const QString& relative) {
    return QString::fromUtf8(VX_TEST_FIXTURES_DIR) + '/' + relative;
}

}  // namespace test

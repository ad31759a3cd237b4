#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

namespace test {

// Every test runs with its own HOME and XDG folders below a fresh temporary folder.
class TestEnvironment {
  public:
    static void beginTest();
    static void endTest();

    static QString home();
    static QString temporaryFolder();

    // Points VELLOTRIX_RESOURCES at a private copy of the build's Resources that the
    // test may change, and returns its path.
    static QString useResourcesCopy();
    static QString buildResources();
};

// Path of a file or folder under tests/fixtures.
QString fixturePath(const QString& relative);

// Runs the event loop until the condition holds or the timeout passes.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = 5000) {
    return QTest::qWaitFor(condition, timeoutMs);
}

}  // namespace test

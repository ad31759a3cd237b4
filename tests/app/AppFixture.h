#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "app/Application.h"
#include "app/SingleInstance.h"
#include "kit/ScriptedPrompts.h"
#include "kit/Window.h"

namespace test {

// A private copy of the fixture catalog's Resources that the test may change; start-up
// reads it. Returns its path.
QString useFixtureResourcesCopy();

// Rewrites the catalog's DatabaseCheck value, or removes the key when given nothing.
void setCatalogIdentity(const QString& catalogPath, const std::optional<QString>& identity);

void writeTextFile(const QString& path, const QByteArray& content);
QByteArray readFile(const QString& path);

// A preferences file holding the given XML property-list body (the root's entries;
// no empty elements written as a start and an end tag).
void writePreferences(const QByteArray& rootEntries);

// Each test makes its own application object. Alerts and panels are answered from
// prompts_; an unscripted one fails the test.
class AppTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Application& app();
    // Destroys the application object and makes a new one, as a second run.
    void restart();

    // Runs the Open event directly, outside the event loop.
    void open();
    // Runs the event loop with the Open event as its first event until the program quits.
    // Returns the exit code, or -1 when it had not quit after ten seconds.
    int openAndRunUntilQuit();
    // Waits for both loader threads, then gives the readiness timer one more tick.
    void finishLoading();
    // Waits until the main window is shown.
    bool waitForMainWindow();
    // Connects the program as its entry does.
    void connectProgram();

    kit::ScriptedPrompts prompts_;

  private:
    std::unique_ptr<Application> app_;
    std::unique_ptr<app::SingleInstance> instance_;
    // Stands in for the main window: an empty window titled with the product name.
    QPointer<kit::Window> mainWindow_;
};

}  // namespace test

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/MainWindow.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace test {

// A preferences document of the test's own, in the program connected by its own wiring;
// the search index counts as loaded. The main window, when one is open, is closed and
// deleted at the end.
class MainWindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow* window() { return MainWindow::Instance(); }
    // Closes the open main window, as the user does, and deletes it.
    static void closeMainWindow();

    plistDict* prefsRoot() const;
    plistDict* location() const;  // WindowLocations / MainWindow

    std::unique_ptr<plist> prefs_;
};

}  // namespace test

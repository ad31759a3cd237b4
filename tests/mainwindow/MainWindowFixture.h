#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowSeams.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace test {

// A preferences document of the test's own and the main window's seams put back after
// each test; the main window, when one is open, is closed and deleted at the end.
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
    mainwindow::MainWindowSeams savedSeams_;
};

}  // namespace test

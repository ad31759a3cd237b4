#include "MainWindowFixture.h"

#include <QCoreApplication>
#include <QDir>

#include "app/Application.h"
#include "store/AppServices.h"
#include "store/Preferences.h"
#include "store/RememberedState.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace test {

void MainWindowTest::SetUp() {
    prefs_ = std::make_unique<plist>(QDir(TestEnvironment::temporaryFolder()).filePath("prefs"));
    store::preferences().open(prefs_.get());
    App().IsSearchAvailable = true;
    InfoWindowMethods::SearchRecentStrings.clear();
}

void MainWindowTest::TearDown() {
    closeMainWindow();
    App().IsSearchAvailable = false;
    store::preferences().open(nullptr);
    InfoWindowMethods::SearchRecentStrings.clear();
}

void MainWindowTest::closeMainWindow() {
    if (MainWindow* open = MainWindow::ExistingInstance()) {
        open->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

plistDict* MainWindowTest::prefsRoot() const {
    return prefs_->root();
}

plistDict* MainWindowTest::location() const {
    return prefs_->root()->child("WindowLocations")->child("MainWindow");
}

}  // namespace test

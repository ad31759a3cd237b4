#include "SettingsFixture.h"

#include <QApplication>

#include "app/Application.h"
#include "kit/WindowList.h"
#include "shell/MenuBar.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"

namespace test {

void SettingsTest::SetUp() {
    freshPreferences();
    if (App().menuBar().findMember(QStringLiteral("ColorLabelMenu"), 8) == nullptr) {
        App().LoadLabelMenu();
    }
    platform::CloudDrive::setCurrentForTesting(&cloud_);
}

void SettingsTest::TearDown() {
    closeAllWindows();
    platform::CloudDrive::setCurrentForTesting(nullptr);
    App().prefs.reset();
}

void SettingsTest::freshPreferences() {
    App().prefs = emptyDocument("prefs.plist");
}

plistDict* SettingsTest::prefsRoot() const {
    return App().prefs->root();
}

Preferences* SettingsTest::openSettings() {
    return Preferences::Instance();
}

void SettingsTest::closeAllWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->close();
    }
    for (kit::Window* window : kit::WindowList::windows()) {
        delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace test

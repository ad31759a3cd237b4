/*
 * Sets up and takes down the world in which the dialog tests run. App() owns the catalog and the
 * preferences, while the application services only borrow the database. TearDown undoes this in an
 * order that keeps the borrowed pointers valid as long as something may use them.
 */
#include "DialogsFixture.h"

#include <QApplication>

#include "app/Application.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "platform/Screens.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"

namespace test {

void DialogsTest::SetUp() {
    App().prefs = emptyDocument("prefs.plist");
    App().database = emptyDocument("catalog.plist");
    appServices().database = App().database.get();
    seams::registry().OpenInfoWindow = [this](const QString& name, const QString& category,
                                              qint64 index) {
        opened_ << QStringLiteral("%1 %2 %3").arg(name, category).arg(index);
    };
    InfoWindowMethods::VXLoadAllCategories();
    // The second rectangle leaves out the top 25 points: it starts at 25 and is 875 high, so both
    // end at 900.
    platform::Screens::setSource([] {
        return std::vector<platform::Screen>{{QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), 1}};
    });
}

void DialogsTest::TearDown() {
    // Windows go first, while the preferences still exist, because closing a window can store its
    // place there.
    closeAllWindows();
    platform::Screens::setSource({});
    // The callback captures this fixture, so it must not outlive it.
    seams::registry().OpenInfoWindow = nullptr;
    appServices().database = nullptr;
    App().database.reset();
    App().prefs.reset();
}

void DialogsTest::addModels(const QString& category, const QStringList& names) {
    plistDict* root = App().database->root();
    if (!root->Exists(category)) {
        root->AddArray(category);
    }
    plistDict* models = root->child(category);
    for (const QString& name : names) {
        // The count before appending is the index of the new record.
        const qint64 n = models->count();
        models->AppendDict();
        models->index(n)->SetString("ModelName", name);
    }
}

plistDict* DialogsTest::prefsRoot() const {
    return App().prefs->root();
}

void DialogsTest::closeAllWindows() {
    // Closing first lets each window run its close handling; windows still listed afterwards are
    // deleted directly, and pending deferred deletes are then delivered.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->close();
    }
    for (kit::Window* window : kit::WindowList::windows()) {
        delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace test

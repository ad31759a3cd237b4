// Starting on a collection that cannot be read: the person answers the alert with its
// button, as on screen, and goes on working in the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/AppFixture.h"
#include "kit/QtPrompts.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "store/plist.h"
#include "support/NestedPlist.h"
#include "support/TestEnvironment.h"

namespace {

using platform::Folders;

constexpr int kMainWindowShown = 1;

struct UnreadableCollection {
    const char* name;
    QByteArray (*content)();
};

QByteArray fixture(const char* name) {
    return test::readFile(test::fixturePath(QStringLiteral("mymodels/") + name));
}

const UnreadableCollection kCollections[] = {
    {"NotAPropertyList", [] { return fixture("not-a-plist.db"); }},
    {"Truncated", [] { return fixture("truncated.db"); }},
    {"NestedTooDeeply", [] { return test::NestedXmlPlist(100000); }},
    {"BinaryNestedTooDeeply", [] { return test::NestedBinaryPlist(100000); }},
};

class SetAsideAtStartUp : public test::AppTest,
                          public testing::WithParamInterface<UnreadableCollection> {
  protected:
    void TearDown() override {
        delete MainWindow::ExistingInstance();
        kit::Prompts::install(scripted_);
        test::AppTest::TearDown();
    }

    // Real alert boxes, each answered by a click on its default button.
    void answerAlertsByClicking() {
        scripted_ = kit::Prompts::install(&boxes_);
        QObject::connect(&clicker_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->defaultButton()->click();
            }
        });
        clicker_.start(20);
    }

    // The program's own event loop from its first event: kMainWindowShown once the main
    // window shows, or the code the program quits with.
    int runUntilTheMainWindowShows() {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [] {
            if (const MainWindow* window = MainWindow::ExistingInstance();
                window != nullptr && window->isVisible()) {
                QCoreApplication::exit(kMainWindowShown);
            }
        });
        watch.start(20);
        return openAndRunUntilQuit();
    }

    static QStringList setAsideCopies() {
        return QDir(Folders::applicationFolder())
            .entryList({"models-unreadable-*.db"}, QDir::Files);
    }

  private:
    kit::QtPrompts boxes_;
    kit::Prompts* scripted_ = nullptr;
    QTimer clicker_;
};

TEST_P(SetAsideAtStartUp, TheMainWindowOpensOnAnEmptyCollectionAndTheCopyIsKept) {
    const QByteArray unreadable = GetParam().content();
    test::writePreferences("<key>Currency</key><string>EUR</string>");
    test::writeTextFile(VXUserData::LocalMyModelsFile(), unreadable);
    connectProgram();
    answerAlertsByClicking();

    ASSERT_EQ(runUntilTheMainWindowShows(), kMainWindowShown);

    EXPECT_EQ(VXUserData::MyModels->root()->child("MyModels")->count(), 0);
    const QStringList copies = setAsideCopies();
    ASSERT_EQ(copies.size(), 1);
    const QString copy = Folders::applicationFolder() + '/' + copies[0];
    EXPECT_TRUE(test::readFile(copy) == unreadable);
    EXPECT_TRUE(QDir(Folders::applicationCaches()).entryList({"*models.db*"}).isEmpty());

    // Work goes on and is saved beside the copy, which nothing writes over.
    VXUserData::MyModels->root()->child("MyModels")->AppendDict();
    ASSERT_EQ(VXUserData::SaveUserDataModels(), VXUserData::SaveResult::Saved);
    app().Event_Close();
    EXPECT_TRUE(test::readFile(copy) == unreadable);
    EXPECT_EQ(plist(VXUserData::LocalMyModelsFile()).root()->child("MyModels")->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Collections, SetAsideAtStartUp, testing::ValuesIn(kCollections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include "app/Application.h"
#include "kit/ProgressWheel.h"
#include "kit/ScriptedPrompts.h"
#include "kit/Timer.h"
#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"
#include "platform/CloudDriveDouble.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

const QString kEntry = "ABCDEFABCDEFABCDEFABCDEFABCDEF01";

// The collection in an iCloud Drive folder, with the main window open and polling it.
class CloudStorageProgram : public testing::Test {
  protected:
    void SetUp() override {
        const QDir temporary(test::TestEnvironment::temporaryFolder());
        App().prefs = std::make_unique<plist>(temporary.filePath("prefs.plist"));
        prefs = App().prefs.get();
        prefs->root()->SetBoolean("UseiCloudUserData", true);
        prefs->root()->SetBoolean("DisableBackupiCloud", true);
        container = temporary.filePath("drive/container");
        writeCollection(container + "/Documents/models.db", {kEntry});
        cloud.signedIn = true;
        cloud.container = container;
        platform::CloudDrive::setCurrentForTesting(&cloud);
        VXCloud::LoadCloudUserData();
        window = MainWindow::Instance();
        window->show();
    }

    void TearDown() override {
        if (window != nullptr) {
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::CloudDrive::setCurrentForTesting(nullptr);
        VXUserData::MyModels.reset();
        App().exportModel.reset();
        App().prefs.reset();
    }

    static void writeCollection(const QString& file, const QStringList& uuids) {
        QDir().mkpath(QFileInfo(file).path());
        auto document = plist::New(file);
        document->root()->AddArray("MyModels");
        plistDict* entries = document->root()->child("MyModels");
        for (const QString& uuid : uuids) {
            entries->AppendDict();
            entries->index(entries->count() - 1)->SetString("UUID", uuid);
        }
        ASSERT_TRUE(document->Save());
    }

    plist* prefs = nullptr;
    platform::CloudDriveDouble cloud;
    QString container;
    MainWindow* window = nullptr;
};

TEST_F(CloudStorageProgram, TheOpenWindowPollsAndANewerFileRebuildsTheListOnShow) {
    EXPECT_EQ(window->MyModelsCloudRefresh->mode(), kit::Timer::Mode::Multiple);
    window->clist->setSelectedRow(0);
    QSignalSpy rebuilt(window->clist, &kit::ListBox::Change);
    writeCollection(container + "/Documents/models.db", {kEntry, kEntry});
    QFile file(container + "/Documents/models.db");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(VXUserData::MyModelsModificationDate->addSecs(1),
                     QFileDevice::FileModificationTime);
    file.close();

    window->MyModelsCloudRefresh_Action();

    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(VXUserData::MyModels->root()->child("MyModels")->count(), 2);
    EXPECT_FALSE(window->iCloudProgressWheel->isVisible());
}

TEST_F(CloudStorageProgram, AFallBackStopsThePollWithOneAlert) {
    struct Case {
        const char* name;
        bool signedIn;
        bool switching;  // the switch to iCloud Drive, else a tick of the poll
        const char* message;
    };
    const Case cases[] = {
        {"tick signed out", false, false, "iCloud Drive is not available."},
        {"tick container gone", true, false, "The file can't be found."},
        {"switch container gone", true, true, "The file can't be found."},
    };
    for (const Case& c : cases) {
        prefs->root()->SetBoolean("UseiCloudUserData", true);
        window->MyModelsCloudRefresh->setMode(kit::Timer::Mode::Multiple);
        cloud.signedIn = c.signedIn;
        cloud.container = QDir(container).filePath("gone");
        kit::ScriptedPrompts prompts;
        prompts.answerAlert(kit::AlertButton::Action);

        if (c.switching) {
            VXCloud::LoadCloudUserData();
        } else {
            window->MyModelsCloudRefresh_Action();
        }

        ASSERT_EQ(prompts.alerts().size(), 1u) << c.name;
        EXPECT_EQ(prompts.alerts().front().message, c.message) << c.name;
        EXPECT_EQ(window->MyModelsCloudRefresh->mode(), kit::Timer::Mode::Off) << c.name;
        EXPECT_FALSE(window->iCloudProgressWheel->isVisible()) << c.name;
        EXPECT_FALSE(prefs->root()->GetBoolean("UseiCloudUserData", true)) << c.name;
        EXPECT_EQ(VXUserData::MyModels->savePath(), VXUserData::LocalMyModelsFile()) << c.name;
    }
}

TEST_F(CloudStorageProgram, TheExportAsksForAFileAndKeepsTheDocument) {
    const QString chosen = QDir(test::TestEnvironment::temporaryFolder()).filePath("out.xml");
    kit::ScriptedPrompts prompts;
    prompts.answerSaveFile(chosen);

    VXUserData::ExportCollection({kEntry});

    ASSERT_EQ(prompts.savePanels().size(), 1u);
    ASSERT_NE(App().exportModel, nullptr);
    EXPECT_EQ(App().exportModel->savePath(), chosen);
    EXPECT_TRUE(QFileInfo::exists(chosen));
}

TEST_F(CloudStorageProgram, AnExportThatCannotBeWrittenIsReported) {
    const QString chosen =
        QDir(test::TestEnvironment::temporaryFolder()).filePath("missing/out.xml");
    kit::ScriptedPrompts prompts;
    prompts.answerSaveFile(chosen);
    prompts.answerAlert(kit::AlertButton::Action);

    VXUserData::ExportCollection({kEntry});

    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts().front().message, "“out.xml” could not be saved.");
}

}  // namespace

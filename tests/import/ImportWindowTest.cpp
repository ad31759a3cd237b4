#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <thread>

#include "app/Application.h"
#include "import/ImportWindow.h"
#include "import/SystemProfileLoad.h"
#include "kit/PagePanel.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "platform/PlistTool.h"
#include "seams/ImportRequest.h"
#include "seams/Seams.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "support/MemoryCatalog.h"
#include "support/TestEnvironment.h"

namespace {

const QString ImportErrorMessage = "The selected file could not be imported.";

class ImportWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        QDir().mkpath(platform::Folders::applicationFolder());
        QDir().mkpath(platform::Folders::preferencesFolder());
        prefs = std::make_unique<plist>(platform::Folders::preferencesFile());
        ASSERT_TRUE(prefs->Save());
        store::preferences().open(prefs.get());
        VXUserData::MyModels = plist::New(VXUserData::LocalMyModelsFile());
        VXUserData::MyModels->root()->AddArray("MyModels");
        addEntry(VXUserData::MyModels.get(), "EXISTING0001");
        ASSERT_TRUE(VXUserData::MyModels->Save());
        savedCollection = fileBytes(VXUserData::LocalMyModelsFile());
        catalog.addModel("iMacs", {{"UUID", "IMAC"}});
        catalog.indexEntry("IMAC")->SetString("ModelCode", "Q6U");
        App().exportModel = plist::New(test::TestEnvironment::temporaryFolder() + "/export.xml");
        App().exportModel->root()->AddArray("MyModels");
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 800, 500);
        window->show();
    }

    void TearDown() override {
        if (ImportWindow* sheet = ImportWindow::ExistingInstance()) {
            sheet->reject();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        importing::SystemProfileLoader::setGateForTesting({});
        App().systemProfile.reset();
        App().exportModel.reset();
        VXUserData::MyModels.reset();
        store::preferences().open(nullptr);
    }

    static void addEntry(plist* document, const QString& serial) {
        plistDict* entries = document->root()->child("MyModels");
        entries->AppendDict();
        entries->index(entries->count() - 1)->SetString("SerialNumber", serial);
    }

    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = test::TestEnvironment::temporaryFolder() + '/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    ImportWindow* open(const QString& kind, const QString& file = {}) {
        ImportWindow::Open({kind, file, nullptr, nullptr}, window.get());
        return ImportWindow::ExistingInstance();
    }

    static qint64 collectionCount() {
        return VXUserData::MyModels->root()->child("MyModels")->count();
    }

    // The refused import: one import error alert, nothing added, nothing written.
    void expectRefused() {
        ASSERT_EQ(prompts.alerts().size(), 1u);
        EXPECT_EQ(prompts.alerts().front().message, ImportErrorMessage);
        EXPECT_EQ(collectionCount(), 1);
        EXPECT_EQ(fileBytes(VXUserData::LocalMyModelsFile()), savedCollection);
        EXPECT_EQ(ImportWindow::ExistingInstance(), nullptr);
        EXPECT_FALSE(VXCloud::RefreshPause::active());
    }

    std::unique_ptr<plist> prefs;
    test::MemoryCatalog catalog;
    kit::ScriptedPrompts prompts;
    std::unique_ptr<QWidget> window;
    QByteArray savedCollection;
};

TEST_F(ImportWindowTest, ConfirmationPageAsksAndPagesSetTheHeight) {
    addEntry(App().exportModel.get(), "A1");
    addEntry(App().exportModel.get(), "A2");
    ImportWindow* sheet = open("Vellotrix");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window.get());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->PagePanel1->currentIndex(), 0);
    EXPECT_EQ(sheet->countLabel->text(), "Do you want to import 2 entries to My Models?");
    EXPECT_FALSE(sheet->ImportDuplicatesCheckbox->isChecked());
    EXPECT_EQ(sheet->size(), QSize(457, 137));
    EXPECT_TRUE(VXCloud::RefreshPause::active());
    sheet->PagePanel1->setCurrentIndex(1);
    EXPECT_EQ(sheet->size(), QSize(457, 85));
    sheet->PagePanel1->setCurrentIndex(0);
    EXPECT_EQ(sheet->size(), QSize(457, 137));
}

TEST_F(ImportWindowTest, EscapeCancelsAndWritesNothing) {
    addEntry(App().exportModel.get(), "A1");
    QPointer<ImportWindow> sheet = open("Vellotrix");
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(ImportWindow::ExistingInstance(), nullptr);
    EXPECT_EQ(collectionCount(), 1);
    EXPECT_EQ(fileBytes(VXUserData::LocalMyModelsFile()), savedCollection);
    EXPECT_FALSE(VXCloud::RefreshPause::active());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

TEST_F(ImportWindowTest, ReturnImportsSkipsDuplicatesAndSaves) {
    for (const char* serial : {"B1", "existing0001", "B2"}) {
        addEntry(App().exportModel.get(), serial);
    }
    QPointer<ImportWindow> sheet = open("Vellotrix");
    prompts.answerAlert(kit::AlertButton::Action);
    QTest::keyClick(sheet, Qt::Key_Return);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet->ProgressBar1->value(), 3);
    EXPECT_EQ(sheet->PagePanel1->currentIndex(), 1);
    EXPECT_EQ(ImportWindow::ExistingInstance(), nullptr);
    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts()[0].message, "2 of 3 entries were imported to My Models.");
    EXPECT_EQ(collectionCount(), 3);
    const plist saved(VXUserData::LocalMyModelsFile());
    plistDict* entries = saved.root()->child("MyModels");
    ASSERT_EQ(entries->count(), 3);
    EXPECT_EQ(entries->index(1)->GetString("SerialNumber"), "B1");
    EXPECT_EQ(entries->index(2)->GetString("SerialNumber"), "B2");
}

TEST_F(ImportWindowTest, RemoteDesktopListAndReportImportAtOnce) {
    App().exportModel->root()->AddArray("items");
    plistDict* items = App().exportModel->root()->child("items");
    items->AppendDict();
    items->index(0)->SetString("machineSerialNumber", "W8812345Q6U");
    open("RemoteDesktopList");
    const QString report = writeFile(
        "report.txt",
        "Computer\tSerial Number\tPrimary IP Address\tPrimary Network Hardware Address\t"
        "Wi-Fi Hardware Address\tSystem Version\nLab 1\tX\t\t\t\t10.6\nLab 2\tY\t\t\t\t10.7\n");
    open("RemoteDesktopReport", report);
    EXPECT_TRUE(prompts.alerts().empty());
    EXPECT_EQ(ImportWindow::ExistingInstance(), nullptr);
    const plist saved(VXUserData::LocalMyModelsFile());
    plistDict* entries = saved.root()->child("MyModels");
    ASSERT_EQ(entries->count(), 4);
    EXPECT_EQ(entries->index(1)->GetString("ModelUUID"), "IMAC");
    EXPECT_EQ(entries->index(3)->GetString("Description"), "Lab 2");
}

TEST_F(ImportWindowTest, RefusedOwnExportAddsNothing) {
    addEntry(App().exportModel.get(), "A1");
    App().exportModel->root()->child("MyModels")->AppendString("not an entry");
    prompts.answerAlert(kit::AlertButton::Action);
    QTest::keyClick(open("Vellotrix"), Qt::Key_Return);
    expectRefused();
}

TEST_F(ImportWindowTest, RefusedRemoteDesktopListAddsNothing) {
    App().exportModel->root()->AddChild("items");
    prompts.answerAlert(kit::AlertButton::Action);
    open("RemoteDesktopList");
    expectRefused();
}

TEST_F(ImportWindowTest, RefusedRemoteDesktopReportsAddNothing) {
    const QString missingTitle = writeFile("report.txt", "Computer\tSerial Number\nLab 1\tX\n");
    const QString oversize = writeFile("big.txt", "Computer");
    QFile(oversize).resize(64LL * 1024 * 1024 + 1);
    for (const QString& file : {QString(), missingTitle, oversize,
                                test::TestEnvironment::temporaryFolder() + "/gone.txt"}) {
        SCOPED_TRACE(file.toStdString());
        kit::ScriptedPrompts scripted;
        scripted.answerAlert(kit::AlertButton::Action);
        open("RemoteDesktopReport", file);
        ASSERT_EQ(scripted.alerts().size(), 1u);
        EXPECT_EQ(scripted.alerts().front().message, ImportErrorMessage);
        EXPECT_EQ(collectionCount(), 1);
        EXPECT_EQ(fileBytes(VXUserData::LocalMyModelsFile()), savedCollection);
        EXPECT_EQ(ImportWindow::ExistingInstance(), nullptr);
    }
}

TEST_F(ImportWindowTest, AFailedSaveKeepsTheEntriesAndSaysSo) {
    VXUserData::MyModels = plist::New(test::TestEnvironment::temporaryFolder() + "/gone/models.db");
    VXUserData::MyModels->root()->AddArray("MyModels");
    addEntry(App().exportModel.get(), "A1");
    prompts.answerAlert(kit::AlertButton::Action);
    QTest::keyClick(open("Vellotrix"), Qt::Key_Return);
    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts().front().message, "Your changes could not be saved.");
    EXPECT_EQ(collectionCount(), 1);
}

TEST_F(ImportWindowTest, TheRegistrySlotOpensTheSheetOnTheMainWindow) {
    auto document = plist::New(test::TestEnvironment::temporaryFolder() + "/other.xml");
    document->root()->AddArray("MyModels");
    addEntry(document.get(), "C1");
    seams::registry().ImportWindow({"Vellotrix", "other.xml", std::move(document), nullptr});
    ImportWindow* sheet = ImportWindow::ExistingInstance();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->parentWidget(), MainWindow::ExistingInstance());
    EXPECT_EQ(sheet->countLabel->text(), "Do you want to import 1 entry to My Models?");
    QTest::mouseClick(sheet->PushButton1, Qt::LeftButton);
    EXPECT_EQ(collectionCount(), 2);
    delete MainWindow::ExistingInstance();
}

const QByteArray Report =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n"
    "<dict><key>_dataType</key><string>SPHardwareDataType</string><key>_items</key><array><dict>"
    "<key>serial_number</key><string>C07XK1ABJYVX</string>"
    "<key>machine_model</key><string>Macmini8,1</string>"
    "<key>machine_name</key><string>Mac mini</string></dict></array></dict>\n"
    "<dict><key>_dataType</key><string>SPLogsDataType</string><key>_items</key><array/></dict>\n"
    "<dict><key>_dataType</key><string>SPSoftwareDataType</string><key>_items</key><array><dict>"
    "<key>os_version</key><string>macOS 14.2</string></dict></array></dict>\n"
    "</array>\n</plist>\n";

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// System Information reports: the intake runs on its own thread and hands back.
class SystemProfileImportTest : public ImportWindowTest {
  protected:
    void SetUp() override {
        ImportWindowTest::SetUp();
        catalog.addModel("Macminis", {{"UUID", "MINI"}, {"MachID", "Macmini8,1"}});
        QDir().mkpath(platform::Folders::applicationCaches());
        QFile earlier(intermediate());
        earlier.open(QIODevice::WriteOnly);
        earlier.write("earlier report");
        earlier.close();
        App().systemProfile = plist::New(intermediate());
        earlierProfile = App().systemProfile.get();
    }

    static QString intermediate() {
        return platform::Folders::applicationCaches() + "/systemprofile.plist";
    }

    // Imports the report and waits until the sheet has closed.
    void importReport(const QString& file) {
        open("SystemProfiler", file);
        EXPECT_TRUE(test::waitUntil([] { return ImportWindow::ExistingInstance() == nullptr; }));
    }

    plist* earlierProfile = nullptr;
};

TEST_F(SystemProfileImportTest, AReportBecomesOneEntry) {
    importReport(writeFile("mac.spx", Report));
    EXPECT_TRUE(prompts.alerts().empty());
    ASSERT_EQ(collectionCount(), 2);
    const plist saved(VXUserData::LocalMyModelsFile());
    plistDict* entry = saved.root()->child("MyModels")->index(1);
    EXPECT_EQ(entry->GetString("SerialNumber"), "C07XK1ABJYVX");
    EXPECT_EQ(entry->GetString("ModelUUID"), "MINI");
    EXPECT_EQ(entry->GetString("Comments"), "System Version: macOS 14.2");
    ASSERT_NE(App().systemProfile.get(), earlierProfile);
    // The sections are in the intermediate file, not held in memory, and only the owner
    // reads it, though the earlier one was readable by all: it holds the Mac's serial number.
    EXPECT_EQ(App().systemProfile->savePath(), intermediate());
    EXPECT_FALSE(QFileInfo(intermediate()).permissions() & (QFile::ReadGroup | QFile::ReadOther));
    const plist stored(intermediate());
    const plistDict* sections = stored.root()->FindChild("SystemProfile");
    ASSERT_NE(sections, nullptr);
    ASSERT_EQ(sections->count(), 2);
    EXPECT_EQ(sections->index(0)->ReadText("_dataType"), "SPHardwareDataType");
    EXPECT_EQ(sections->index(1)->ReadText("_dataType"), "SPSoftwareDataType");
}

TEST_F(SystemProfileImportTest, ABinaryReportImportsLikeTheXmlOne) {
    importReport(writeFile("mac.spx", platform::PlistTool::toBinary(Report).value()));
    EXPECT_TRUE(prompts.alerts().empty());
    EXPECT_EQ(collectionCount(), 2);
}

TEST_F(SystemProfileImportTest, RefusedReportsChangeNothing) {
    const QString oversize = writeFile("big.spx", Report);
    QFile(oversize).resize(256LL * 1024 * 1024 + 1);
    QByteArray rootDictionary = Report;
    rootDictionary.replace("<array>\n<dict>", "<dict><key>a</key><array>\n<dict>");
    rootDictionary.replace("</array>\n</plist>", "</array></dict>\n</plist>");
    QByteArray emptyHardware = Report;
    emptyHardware.replace("<key>_items</key><array><dict><key>serial_number",
                          "<key>_items</key><array/><key>x</key><array><dict><key>serial_number");
    const QString cases[] = {
        QString(),
        test::TestEnvironment::temporaryFolder() + "/deleted.spx",
        oversize,
        writeFile("text.spx", "Computer\tSerial Number\n"),
        writeFile("truncated.spx", Report.left(Report.size() / 2)),
        writeFile("dictionary.spx", rootDictionary),
        writeFile("empty-hardware.spx", emptyHardware),
    };
    for (const QString& file : cases) {
        SCOPED_TRACE(file.toStdString());
        kit::ScriptedPrompts scripted;
        scripted.answerAlert(kit::AlertButton::Action);
        importReport(file);
        ASSERT_EQ(scripted.alerts().size(), 1u);
        EXPECT_EQ(scripted.alerts().front().message, ImportErrorMessage);
        EXPECT_EQ(collectionCount(), 1);
        EXPECT_EQ(fileBytes(VXUserData::LocalMyModelsFile()), savedCollection);
        EXPECT_EQ(App().systemProfile.get(), earlierProfile);
        EXPECT_EQ(fileBytes(intermediate()), "earlier report");
    }
}

TEST_F(SystemProfileImportTest, TheSheetStaysLiveWhileTheWorkerRuns) {
    std::atomic<bool> held = false;
    std::atomic<bool> released = false;
    importing::SystemProfileLoader::setGateForTesting([&] {
        held = true;
        while (!released) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    open("SystemProfiler", writeFile("mac.spx", Report));
    ImportWindow* sheet = ImportWindow::ExistingInstance();
    ASSERT_TRUE(test::waitUntil([&] { return held.load(); }));
    int fired = 0;
    QTimer::singleShot(10, [&] { ++fired; });
    PaintCounter paints;
    sheet->installEventFilter(&paints);
    sheet->update();
    QTest::qWait(100);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(ImportWindow::ExistingInstance(), sheet);
    sheet->Timer1_Action();  // the watchdog waits for the worker
    EXPECT_EQ(ImportWindow::ExistingInstance(), sheet);
    EXPECT_TRUE(sheet->Timer1->isActive());
    released = true;
    EXPECT_TRUE(test::waitUntil([] { return ImportWindow::ExistingInstance() == nullptr; }));
    EXPECT_TRUE(prompts.alerts().empty());
    EXPECT_EQ(collectionCount(), 2);
}

TEST_F(SystemProfileImportTest, ClosingTheSheetCancelsTheWorker) {
    std::atomic<bool> held = false;
    std::atomic<bool> released = false;
    importing::SystemProfileLoader::setGateForTesting([&] {
        held = true;
        while (!released) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    open("SystemProfiler", writeFile("mac.spx", Report));
    ASSERT_TRUE(test::waitUntil([&] { return held.load(); }));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        released = true;
    });
    ImportWindow::ExistingInstance()->reject();
    release.join();
    QTest::qWait(50);
    EXPECT_EQ(collectionCount(), 1);
    EXPECT_EQ(App().systemProfile.get(), earlierProfile);
    EXPECT_EQ(fileBytes(intermediate()), "earlier report");
}

}  // namespace

// File > Export My Model...: the form as it stands, in an export file of its own.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "EditorFixture.h"
#include "app/Application.h"
#include "kit/DatePicker.h"
#include "mymodels/MyModelsExport.h"
#include "mymodelwindow/ExportFileName.h"
#include "platform/Folders.h"
#include "shell/MenuHandlers.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using test::EditorTest;

QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EditorExportTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        chosen_ = QDir(test::TestEnvironment::temporaryFolder()).filePath("entry.xml");
        addEntry({{"UUID", "E1"},
                  {"ModelUUID", kIMac},
                  {"Description", "Office iMac"},
                  {"SerialNumber", "C02XK1ABCDEF"},
                  {"ContactClassic", "Front desk"},
                  {"InitialPrice", "1299"},
                  {"CurrentPrice", "800"},
                  {"IPv4Address", "10.0.0.7"},
                  {"DNSName", "office.local"},
                  {"EthernetID", "00:11:22:33:44:55"},
                  {"InventoryLabel", "INV-7"},
                  {"WatchSize", "w41"},
                  {"ModelColor", "blue"},
                  {"StorageCapacity", "s512"},
                  {"MemoryCapacity", "r16"},
                  {"DeviceCondition", "MINT-ID"},
                  {"PurchaseSource", "AUCTION-ID"}});
        entry(0)->SetBoolean("HasOriginalPackaging", true);
        App().exportModel.reset();
    }

    void TearDown() override {
        App().exportModel.reset();
        EditorTest::TearDown();
    }

    // Chooses File > Export My Model... in the editor, the save panel answering `file`.
    void exportTo(MyModelWindow* window, const QString& file) {
        prompts_.answerSaveFile(file);
        EXPECT_TRUE(menuHandlerTargetOf(window)->handleMenu("FileExport", 0));
    }

    QString chosen_;
};

TEST_F(EditorExportTest, WritesTheFormWithItsUnsavedEditsAsTheGoldenFile) {
    QPointer<MyModelWindow> window = open(0);
    window->desc->setText("Office iMac & \"Lab\"");
    window->comments->setPlainText("Desk 4\t\nsecond line");
    window->ivtag->clear();
    window->HasBox->setChecked(true);
    window->PurchaseDatePickerNS->setDate(QDate(2024, 3, 5));
    window->PurchaseDatePickerNS->setUnset(false);
    window->DatePurchaseSaveOnClose = true;
    window->WarrantyEndPickerNS->setDate(QDate(2027, 3, 5));  // not recorded: no date

    exportTo(window, chosen_);

    QByteArray golden = bytes(test::fixturePath("mymodels/entry-export-golden.xml"));
    golden.replace("$EXPORT_TYPE", MyModelsExport::exportType().toUtf8());
    EXPECT_EQ(bytes(chosen_), golden);
    ASSERT_EQ(prompts_.savePanels().size(), 1u);
    const kit::FilePanel& panel = prompts_.savePanels()[0];
    EXPECT_EQ(panel.suggestedName, "Office iMac & \"Lab\".xml");
    EXPECT_TRUE(panel.types.isEmpty());
    EXPECT_EQ(panel.startFolder, platform::Folders::desktop());
    ASSERT_NE(App().exportModel, nullptr);
    EXPECT_EQ(App().exportModel->savePath(), chosen_);
    EXPECT_TRUE(prompts_.alerts().empty());
    EXPECT_TRUE(window->ContentsChanged()) << "an export is no save";
    EXPECT_EQ(entry(0)->ReadText("Description"), "Office iMac");
}

TEST_F(EditorExportTest, ANewEntryExportsNoneForItsMenusAndNoDates) {
    QPointer<MyModelWindow> window = openNew();
    exportTo(window, chosen_);
    const plist written(chosen_);
    const plistDict* exported = written.root()->FindChild("MyModels")->index(0);
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported->count(), 27);
    EXPECT_EQ(exported->ReadText("Description"), "Untitled");
    EXPECT_EQ(exported->ReadText("ModelUUID"), "9D04FDF5-2476-46DD-9F3A-240784EF482A");
    for (const char* key : {"ModelColor", "StorageCapacity", "MemoryCapacity", "DeviceCondition",
                            "ModelNumber", "PurchaseSource"}) {
        EXPECT_EQ(exported->ReadText(key), "None") << key;
    }
    EXPECT_EQ(exported->ReadText("PurchaseDate"), "");
    EXPECT_EQ(exported->ReadText("CoverageEndDate"), "");
    EXPECT_EQ(prompts_.savePanels()[0].suggestedName, "Untitled.xml");
}

TEST_F(EditorExportTest, ACancelledPanelWritesNothingAndKeepsTheLastDocument) {
    App().exportModel = plist::New("last-import.xml");
    const plist* last = App().exportModel.get();
    QPointer<MyModelWindow> window = open(0);
    exportTo(window, QString());
    EXPECT_FALSE(QFile::exists(chosen_));
    EXPECT_EQ(App().exportModel.get(), last);
}

TEST_F(EditorExportTest, AnExistingFileIsReplacedByTheExportAlone) {
    QFile old(chosen_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("<plist><dict><key>Old</key><string>kept?</string></dict></plist>");
    old.close();
    QPointer<MyModelWindow> window = open(0);
    exportTo(window, chosen_);
    const plist written(chosen_);
    EXPECT_FALSE(written.root()->Exists("Old"));
    EXPECT_EQ(written.root()->count(), 2);
}

TEST_F(EditorExportTest, AFileThatCannotBeWrittenIsReportedAndWhatStoodThereStays) {
    const QString folder = QDir(test::TestEnvironment::temporaryFolder()).filePath("exports");
    ASSERT_TRUE(QDir().mkpath(folder + "/taken.xml"));
    QFile inside(folder + "/taken.xml/kept.txt");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();
    QPointer<MyModelWindow> window = open(0);
    for (const QString& file : {folder + "/missing/entry.xml", folder + "/taken.xml"}) {
        const size_t alertsBefore = prompts_.alerts().size();
        prompts_.answerSaveFile(file);
        prompts_.answerAlert(kit::AlertButton::Action);
        menuHandlerTargetOf(window)->handleMenu("FileExport", 0);
        ASSERT_EQ(prompts_.alerts().size(), alertsBefore + 1) << file.toStdString();
        EXPECT_EQ(prompts_.alerts().back().icon, kit::AlertIcon::Stop);
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "/missing"));
    EXPECT_EQ(bytes(folder + "/taken.xml/kept.txt"), "kept");
}

TEST(ExportFileName, TheTitleMadeSafeForAFileName) {
    const std::pair<QString, QString> cases[] = {
        {"Office iMac", "Office iMac.xml"},
        {"", "Untitled.xml"},
        {"   ", "Untitled.xml"},
        {"..", "Untitled.xml"},
        {"../../etc/passwd", "-..-etc-passwd.xml"},
        {".hidden", "hidden.xml"},
        {"A/B\\C", "A-B-C.xml"},
        {"Tab\there\nnewline", "Tab here newline.xml"},
        {"Café «Mac» 2.0", "Café «Mac» 2.0.xml"},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(editor::ExportFileName(title), name) << title.toStdString();
    }
}

}  // namespace

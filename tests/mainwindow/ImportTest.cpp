// File > Import My Model...: which kind a file is, and what reaches the import window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CommandsFixture.h"
#include "app/Application.h"
#include "kit/ScriptedPrompts.h"
#include "mainwindow/ImportRecognition.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/MyModelsExport.h"
#include "platform/PlistTool.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

QByteArray propertyList(const QByteArray& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           root + "</plist>\n";
}

QByteArray ownExport(const QString& exportType, const QByteArray& comment = {}) {
    return propertyList(
        "<dict>\n\t<key>MyModels</key>\n\t<array>\n\t\t<dict>\n"
        "\t\t\t<key>Comments</key>\n\t\t\t<string>" +
        comment +
        "</string>\n\t\t</dict>\n\t</array>\n"
        "\t<key>ExportType</key>\n\t<string>" +
        exportType.toUtf8() + "</string>\n</dict>\n");
}

QByteArray ownExport() {
    return ownExport(MyModelsExport::exportType());
}

QByteArray systemReport(const char* dataType) {
    return propertyList(QByteArray("<array>\n\t<dict>\n\t\t<key>_dataType</key>\n\t\t<string>") +
                        dataType + "</string>\n\t</dict>\n</array>\n");
}

QByteArray remoteDesktopList(const QByteArray& name = "Lab") {
    return propertyList("<dict>\n\t<key>listName</key>\n\t<string>" + name +
                        "</string>\n\t<key>items</key>\n\t<array>\n\t</array>\n</dict>\n");
}

const QByteArray kReport = "Computer\tSerial\nLab iMac\tC02XK1\n";

QString writeFile(const QString& name, const QByteArray& content) {
    const QString path = test::TestEnvironment::temporaryFolder() + '/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    return path;
}

struct KindCase {
    const char* name;
    QString fileName;
    QByteArray content;
    QString kind;  // empty: not importable
    bool parsed;
};

class ImportRecognition : public ::testing::TestWithParam<KindCase> {};

TEST_P(ImportRecognition, TellsTheKindOnTheParsedFile) {
    const KindCase& c = GetParam();
    const QString path = writeFile(c.fileName, c.content);
    const std::optional<seams::ImportRequest> request = mainwindow::RecognizeImportFile(path);
    if (c.kind.isEmpty()) {
        EXPECT_FALSE(request.has_value());
        return;
    }
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->importFileType, c.kind);
    EXPECT_EQ(request->file, path);
    const bool report = c.kind == "SystemProfiler";
    EXPECT_EQ(request->document != nullptr, c.parsed && !report);
    EXPECT_EQ(!request->report.isNull(), c.parsed && report);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImportRecognition,
    ::testing::Values(
        KindCase{"ownExport", "mine.xml", ownExport(), "Vellotrix", true},
        KindCase{"ownExportMentioningHardware", "mine.xml",
                 ownExport(MyModelsExport::exportType(), "SPHardwareDataType listName Computer"),
                 "Vellotrix", true},
        KindCase{"otherExportType", "other.xml", ownExport("com.example.mymodels"), "", false},
        KindCase{"systemReport", "mac.spx", systemReport("SPHardwareDataType"), "SystemProfiler",
                 true},
        KindCase{"systemReportBinary", "mac.spx",
                 *platform::PlistTool::toBinary(systemReport("SPHardwareDataType")),
                 "SystemProfiler", true},
        KindCase{"systemReportWithoutHardware", "mac.spx", systemReport("SPAudioDataType"), "",
                 false},
        // Read up to the hardware section; the intake refuses what follows.
        KindCase{"systemReportBrokenAfterHardware", "mac.spx",
                 systemReport("SPHardwareDataType").replace("</array>", "<bogus>"),
                 "SystemProfiler", true},
        KindCase{"remoteDesktopList", "lab.plist", remoteDesktopList(), "RemoteDesktopList", true},
        KindCase{"listNamedAsText", "lab.txt", remoteDesktopList("Computer room"),
                 "RemoteDesktopList", true},
        KindCase{"report", "lab.txt", "listName\n" + kReport, "RemoteDesktopReport", false},
        KindCase{"reportNameInTheMiddle", "lab.TXT.old", kReport, "RemoteDesktopReport", false},
        KindCase{"reportWithoutTxtName", "lab.csv", kReport, "", false},
        KindCase{"brokenPropertyListReport", "lab.txt", "<plist>\n" + kReport,
                 "RemoteDesktopReport", false},
        KindCase{"ownExportOnOneLine", "mine.xml", QByteArray(ownExport()).replace('\n', ""),
                 "Vellotrix", true},
        KindCase{"ownExportBinary", "mine.plist", *platform::PlistTool::toBinary(ownExport()),
                 "Vellotrix", true},
        KindCase{"systemReportOnOneLine", "mac.spx",
                 QByteArray(systemReport("SPHardwareDataType")).replace('\n', ""), "SystemProfiler",
                 true},
        KindCase{"emptyFile", "empty.xml", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImportRecognitionLimits, AFileOverTheCapOrUnreadableIsNotImportable) {
    const QString big = writeFile("big.xml", ownExport());
    ASSERT_TRUE(QFile::resize(big, mainwindow::kImportSizeCap + 1));
    EXPECT_FALSE(mainwindow::RecognizeImportFile(big).has_value());
    const QString folder = test::TestEnvironment::temporaryFolder() + "/folder.xml";
    QDir().mkpath(folder);
    EXPECT_FALSE(mainwindow::RecognizeImportFile(folder).has_value());
    EXPECT_FALSE(mainwindow::RecognizeImportFile(folder + "/missing.xml").has_value());
}

class FileImport : public test::CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
        recordWindows();
        shownWindow();
        previousExport =
            std::make_shared<plist>(test::TestEnvironment::temporaryFolder() + "/previous.xml");
        App().exportModel = previousExport;
    }

    std::shared_ptr<plist> previousExport;
};

TEST_F(FileImport, ACancelledPanelEndsQuietly) {
    kit::ScriptedPrompts prompts;
    prompts.answerOpenFile("");
    EXPECT_TRUE(window()->_FileImport_Action());
    EXPECT_TRUE(imports.empty());
    EXPECT_EQ(App().exportModel, previousExport);
    ASSERT_EQ(prompts.openPanels().size(), 1u);
    EXPECT_EQ(prompts.openPanels()[0].title, "Import");
}

TEST_F(FileImport, AnOwnExportBecomesTheExportModelAndReachesTheImportWindow) {
    kit::ScriptedPrompts prompts;
    prompts.answerOpenFile(writeFile("mine.xml", ownExport()));
    window()->_FileImport_Action();
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0].importFileType, "Vellotrix");
    EXPECT_EQ(App().exportModel, imports[0].document);
}

TEST_F(FileImport, AReportLeavesTheExportModelAsItWas) {
    kit::ScriptedPrompts prompts;
    prompts.answerOpenFile(writeFile("mac.spx", systemReport("SPHardwareDataType")));
    prompts.answerOpenFile(writeFile("lab.txt", kReport));
    window()->_FileImport_Action();
    window()->_FileImport_Action();
    ASSERT_EQ(imports.size(), 2u);
    EXPECT_EQ(imports[0].importFileType, "SystemProfiler");
    EXPECT_FALSE(imports[0].report.isNull());
    EXPECT_EQ(imports[1].importFileType, "RemoteDesktopReport");
    EXPECT_EQ(App().exportModel, previousExport);
}

TEST_F(FileImport, AnUnknownFileGivesTheImportErrorAndImportsNothing) {
    kit::ScriptedPrompts prompts;
    prompts.answerOpenFile(writeFile("other.xml", ownExport("com.example.mymodels")));
    prompts.answerAlert(kit::AlertButton::Action);
    window()->_FileImport_Action();
    ASSERT_EQ(prompts.alerts().size(), 1u);
    EXPECT_EQ(prompts.alerts()[0].message, "The selected file could not be imported.");
    EXPECT_TRUE(imports.empty());
    EXPECT_EQ(App().exportModel, previousExport);
}

// A large file is read on a thread under the import sheet's progress; the import follows
// once it has been parsed.
TEST_F(FileImport, ALargeFileIsHandedOverOnceReadInTheBackground) {
    const QByteArray padding(int(mainwindow::kImportForegroundSize), 'x');
    kit::ScriptedPrompts prompts;
    prompts.answerOpenFile(
        writeFile("large.xml", ownExport(MyModelsExport::exportType(), padding)));
    window()->_FileImport_Action();
    EXPECT_TRUE(imports.empty()) << "still reading";
    EXPECT_EQ(importSheetReading, std::vector<bool>{true});
    EXPECT_TRUE(window()->_FileImport_Action()) << "one import at a time: no second panel";
    ASSERT_TRUE(test::waitUntil([this] { return !imports.empty(); }, 30000));
    EXPECT_EQ(imports[0].importFileType, "Vellotrix");
    EXPECT_EQ(App().exportModel, imports[0].document);
    EXPECT_EQ(importSheetReading, std::vector<bool>{true});
}

TEST_F(FileImport, ALargeFileThatGivesNoImportTakesTheSheetAwayAndIsReported) {
    const QByteArray padding(int(mainwindow::kImportForegroundSize), 'x');
    kit::ScriptedPrompts prompts;
    prompts.answerOpenFile(writeFile("large.xml", ownExport("com.example.mymodels", padding)));
    prompts.answerAlert(kit::AlertButton::Action);
    window()->_FileImport_Action();
    ASSERT_TRUE(test::waitUntil([&] { return !prompts.alerts().empty(); }, 30000));
    EXPECT_EQ(importSheetReading, (std::vector<bool>{true, false}));
    EXPECT_TRUE(imports.empty());
}

}  // namespace

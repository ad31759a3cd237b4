#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "UserDataFixture.h"
#include "mymodels/MyModelsExport.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

const QString kA = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
const QString kB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
const QString kC = "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC";

// The collection of export-source.db, a save panel that answers `chosen` (empty: cancel),
// and the document handed to App.exportModel.
class CollectionExport : public test::UserDataTest {
  protected:
    void SetUp() override {
        UserDataTest::SetUp();
        install("export-source.db", "models.db");
        VXUserData::MyModels = std::make_unique<plist>(appFile("models.db"));
        chosen = QDir(test::TestEnvironment::temporaryFolder()).filePath("export.xml");
        seams::Registry& registry = seams::registry();
        registry.VXSaveFile = [this](const QString& suggested) {
            panels << suggested;
            return chosen;
        };
        registry.setExportModel = [this](std::unique_ptr<plist> document) {
            exportModel = std::move(document);
        };
        registry.AWExportFailed = [this](const QString& file) { failedAlerts << file; };
    }

    // The Description of every exported entry, in the file's order.
    QStringList exportedDescriptions() const {
        plist written(chosen);
        EXPECT_FALSE(written.error());
        EXPECT_EQ(written.root()->ReadText("ExportType"), MyModelsExport::exportType());
        QStringList descriptions;
        const plistDict* entries = written.root()->FindChild("MyModels");
        for (qint64 i = 0; entries != nullptr && i < entries->count(); ++i) {
            descriptions << entries->index(i)->ReadText("Description");
        }
        return descriptions;
    }

    QString chosen;
    QStringList panels;
    QStringList failedAlerts;
    std::unique_ptr<plist> exportModel;
};

TEST_F(CollectionExport, WritesTheGoldenFile) {
    VXUserData::ExportCollection({kB.toUpper(), kA});

    QByteArray golden = fixtureBytes("export-golden.xml");
    golden.replace("$EXPORT_TYPE", MyModelsExport::exportType().toUtf8());
    EXPECT_EQ(fileBytes(chosen), golden);
    EXPECT_EQ(panels, QStringList{"My Models from Vellotrix.xml"});
    ASSERT_NE(exportModel, nullptr);
    EXPECT_EQ(exportModel->savePath(), chosen);
    EXPECT_TRUE(failedAlerts.isEmpty());
}

TEST_F(CollectionExport, EveryMatchingEntryInRequestOrder) {
    struct Case {
        const char* name;
        QStringList request;
        QStringList descriptions;
    };
    const Case cases[] = {
        {"B then A", {kB, kA}, {"Laptop", "Studio & \"Lab\""}},
        {"shared UUID", {kC}, {"Phone one", "Phone two"}},
        {"shared UUID twice", {kC, kC}, {"Phone one", "Phone two", "Phone one", "Phone two"}},
        {"other letter case", {kC.toLower()}, {"Phone one", "Phone two"}},
        {"no match", {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}, {}},
    };
    for (const Case& c : cases) {
        VXUserData::ExportCollection(c.request);
        EXPECT_EQ(exportedDescriptions(), c.descriptions) << c.name;
    }
}

TEST_F(CollectionExport, EachEntryHoldsExactlyTheExportedKeysInOrder) {
    VXUserData::ExportCollection({kA, kB});

    plist written(chosen);
    QStringList rootKeys;
    plistDict* root = written.root();
    for (root->MoveFirst(); !root->eof(); root->MoveNext()) {
        rootKeys << root->CurrentKey();
    }
    EXPECT_EQ(rootKeys, (QStringList{"MyModels", "ExportType"}));

    QStringList expected;
    for (const auto& key : MyModelsExport::CollectionKeys) {
        expected << key.name;
    }
    plistDict* entries = root->child("MyModels");
    ASSERT_EQ(entries->count(), 2);
    for (qint64 i = 0; i < entries->count(); ++i) {
        QStringList keys;
        plistDict* entry = entries->index(i);
        for (entry->MoveFirst(); !entry->eof(); entry->MoveNext()) {
            keys << entry->CurrentKey();
        }
        EXPECT_EQ(keys, expected);
    }
}

TEST_F(CollectionExport, ValuesAreCopiedAsTheirTypesAllow) {
    VXUserData::ExportCollection({kA, kB});

    plist written(chosen);
    plistDict* a = written.root()->child("MyModels")->index(0);
    plistDict* b = written.root()->child("MyModels")->index(1);
    EXPECT_EQ(a->GetString("Comments"), "First line\rsecond <line>");
    EXPECT_TRUE(a->GetBoolean("IsArchived", false));
    EXPECT_FALSE(a->GetBoolean("CoverageIsRecurring", true)) << "text where a flag belongs";
    EXPECT_FALSE(a->GetBoolean("HasOriginalPackaging", true)) << "missing flag";
    EXPECT_EQ(b->GetString("SerialNumber"), "") << "dictionary where text belongs";
    EXPECT_EQ(b->GetString("Comments"), "");
}

TEST_F(CollectionExport, TheCollectionIsNotChanged) {
    VXUserData::ExportCollection({kA, kB, kC});

    plistDict* collection = VXUserData::MyModels->root()->child("MyModels");
    EXPECT_FALSE(collection->index(0)->Exists("HasOriginalPackaging"));
    EXPECT_FALSE(collection->index(1)->Exists("Comments"));
    EXPECT_FALSE(collection->index(1)->Exists("IsArchived"));
    EXPECT_FALSE(VXUserData::MyModels->error());
    EXPECT_EQ(fileBytes(appFile("models.db")), fixtureBytes("export-source.db"));
}

TEST_F(CollectionExport, AnEmptyRequestOrACancelledPanelChangesNothing) {
    VXUserData::ExportCollection({});
    EXPECT_TRUE(panels.isEmpty());

    QFile existing(chosen);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier file");
    existing.close();
    const QString answer = chosen;
    chosen.clear();
    VXUserData::ExportCollection({kA});

    EXPECT_EQ(panels.size(), 1);
    EXPECT_EQ(exportModel, nullptr);
    EXPECT_EQ(fileBytes(answer), "earlier file");
}

TEST_F(CollectionExport, AnExistingFileIsReplacedByTheExportAlone) {
    QFile existing(chosen);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write(
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n<key>Old</key>\n"
        "<string>x</string>\n</dict>\n</plist>\n");
    existing.close();

    VXUserData::ExportCollection({kA});

    plist written(chosen);
    EXPECT_FALSE(written.root()->Exists("Old"));
    EXPECT_EQ(exportedDescriptions(), QStringList{"Studio & \"Lab\""});
}

TEST_F(CollectionExport, AFileThatCannotBeWrittenIsReportedAndWhatStoodThereStays) {
    const QString folder = QDir(test::TestEnvironment::temporaryFolder()).filePath("exports");
    struct Case {
        const char* name;
        QString file;
    };
    const Case cases[] = {
        {"missing folder", folder + "/missing/export.xml"},
        {"a folder where the file goes", folder + "/taken.xml"},
    };
    ASSERT_TRUE(QDir().mkpath(folder + "/taken.xml"));
    QFile inside(folder + "/taken.xml/kept.txt");
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();

    for (const Case& c : cases) {
        failedAlerts.clear();
        chosen = c.file;
        VXUserData::ExportCollection({kA});
        EXPECT_EQ(failedAlerts, QStringList{c.file}) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "/missing"));
    EXPECT_EQ(fileBytes(folder + "/taken.xml/kept.txt"), "kept");
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <memory>

#include "store/CatalogCategories.h"
#include "store/CatalogCipher.h"
#include "store/CatalogLoader.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

// Walks the catalog that ships in the build's Resources: identifiers, cross-references
// between records and tables, and every file a record names.
namespace {

const QString kNoSpecificModel = "9D04FDF5-2476-46DD-9F3A-240784EF482A";

struct Record {
    QString category;
    plistDict* node;
};

class ShippedCatalogTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        InfoWindowMethods::CreateCatalogCipher();
        InfoWindowMethods::VXLoadAllCategories();
        loader_ = std::make_unique<InfoWindowMethods::CatalogLoader>(
            test::TestEnvironment::buildResources());
        loader_->start();
        loader_->wait();
    }
    static void TearDownTestSuite() { loader_.reset(); }

    static plistDict* root() { return loader_->database()->root(); }
    static plistDict* table(const QString& name) {
        return root()->child("VellotrixData")->child(name);
    }

    static QList<Record> records() {
        QList<Record> all;
        for (const QString& category : InfoWindowMethods::VXGlobalCategoryList) {
            plistDict* models = root()->child(category);
            for (qint64 i = 0; i < models->count(); ++i) {
                all.append({category, models->index(i)});
            }
        }
        return all;
    }

    static QStringList arrayTexts(plistDict* record, const QString& key) {
        QStringList texts;
        if (!record->Exists(key)) {
            return texts;
        }
        plistDict* array = record->child(key);
        for (qint64 i = 0; i < array->count(); ++i) {
            texts.append(array->GetValueNoDefault(QString::number(i)));
        }
        return texts;
    }

    static QString label(const Record& record) {
        return record.category + " / " + record.node->GetValueNoDefault("ModelName");
    }
    static std::string name(const Record& record) { return label(record).toStdString(); }

    static bool resourceExists(const QString& relative) {
        return QFile::exists(test::TestEnvironment::buildResources() + '/' + relative);
    }

    static inline std::unique_ptr<InfoWindowMethods::CatalogLoader> loader_;
};

TEST_F(ShippedCatalogTest, LoadsAndPassesItsIdentityCheck) {
    ASSERT_NE(loader_->database(), nullptr);
    EXPECT_TRUE(loader_->DatabaseReady());
    EXPECT_TRUE(loader_->IsSearchAvailable());
    EXPECT_NE(loader_->history(), nullptr);
    EXPECT_GE(records().size(), 150);
}

TEST_F(ShippedCatalogTest, EveryUuidIsWellFormedAndUnique) {
    static const QRegularExpression shape(
        "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> seen;
    for (const Record& record : records()) {
        const QString uuid = record.node->GetValueNoDefault("UUID");
        EXPECT_TRUE(shape.match(uuid).hasMatch()) << name(record) << ": " << qPrintable(uuid);
        EXPECT_FALSE(seen.contains(uuid.toUpper()))
            << name(record) << " repeats " << qPrintable(uuid);
        EXPECT_NE(uuid.toUpper(), kNoSpecificModel) << name(record);
        seen.insert(uuid.toUpper());
    }
}

TEST_F(ShippedCatalogTest, EveryFileARecordNamesIsShipped) {
    QStringList missing;
    auto require = [&](const Record& record, const QString& relative) {
        if (!resourceExists(relative)) {
            missing.append(label(record) + ": " + relative);
        }
    };
    for (const Record& record : records()) {
        plistDict* node = record.node;
        const QString templateFile = node->GetValueNoDefault("TemplateFile");
        require(record, "Templates/" + QString(templateFile).replace(".xml", "-ipad.xml"));
        for (const char* folder : {"Models128", "Models64", "Models32"}) {
            require(record,
                    QString("Images/") + folder + '/' + node->GetValueNoDefault("AppleFileIcon"));
        }
        if (node->Exists("Image")) {
            require(record, "Images/" + node->GetValueNoDefault("Image"));
        }
        for (const char* chimeKey : {"StartupChime", "DeathChime"}) {
            if (node->Exists(chimeKey)) {
                require(record, "Chimes/" + node->GetValueNoDefault(chimeKey) + ".m4a");
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join('\n'));
}

TEST_F(ShippedCatalogTest, EveryOptionIdentifierIsInItsTable) {
    const struct {
        const char* recordKey;
        const char* tableName;
    } references[] = {
        {"ColorValue", "ColorDetails"},        {"StorageValue", "ModelStorageDetails"},
        {"RAMValue", "ModelMemoryDetails"},    {"ModelNumberValue", "ModelNumberDetails"},
        {"WatchSizeValue", "ModelWatchSizes"},
    };
    QStringList unknown;
    for (const Record& record : records()) {
        for (const auto& reference : references) {
            for (const QString& identifier : arrayTexts(record.node, reference.recordKey)) {
                if (!table(reference.tableName)->Exists(identifier)) {
                    unknown.append(label(record) + ": " + reference.tableName + " lacks " +
                                   identifier);
                }
            }
        }
    }
    EXPECT_TRUE(unknown.isEmpty()) << qPrintable(unknown.join('\n'));
}

TEST_F(ShippedCatalogTest, CurrentReleasesAndTriviaNameRealModels) {
    QSet<QString> uuids;
    for (const Record& record : records()) {
        uuids.insert(record.node->GetValueNoDefault("UUID").toUpper());
    }

    plistDict* releases = table("CurrentOSReleases");
    EXPECT_EQ(releases->count(), 6);
    for (releases->MoveFirst(); !releases->eof(); releases->MoveNext()) {
        const QString key = releases->CurrentKey();
        EXPECT_TRUE(uuids.contains(releases->GetValueNoDefault(key).toUpper())) << qPrintable(key);
    }

    plistDict* trivia = table("Trivia");
    EXPECT_GE(trivia->count(), 40);
    for (qint64 i = 0; i < trivia->count(); ++i) {
        plistDict* question = trivia->index(i);
        const QString about = question->GetValueNoDefault("ModelUUID").toUpper();
        EXPECT_TRUE(about == kNoSpecificModel || uuids.contains(about)) << "question " << i;
        const qint64 answers = question->child("Answers")->count();
        EXPECT_EQ(answers, 4) << "question " << i;
        const qint64 right = question->GetInteger("QuestionAnswer", -1);
        EXPECT_TRUE(right >= 0 && right < answers) << "question " << i;
    }
}

}  // namespace

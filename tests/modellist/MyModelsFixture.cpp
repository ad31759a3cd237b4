#include "MyModelsFixture.h"

#include "mymodels/VXUserData.h"
#include "platform/Clock.h"
#include "support/TestEnvironment.h"

namespace test {

const QDateTime MyModelsFixture::kNow(QDate(2026, 3, 16), QTime(10, 0));

void MyModelsFixture::SetUp() {
    ModelListFixture::SetUp();
    platform::Clock::setSourceForTesting([] { return kNow; });
    prefs()->SetBoolean(QStringLiteral("DisplayiCloudDriveReminder"), false);
    VXUserData::MyModels =
        std::make_unique<plist>(TestEnvironment::temporaryFolder() + QStringLiteral("/models.db"));
    VXUserData::MyModels->root()->AddArray(QStringLiteral("MyModels"));
}

void MyModelsFixture::TearDown() {
    VXUserData::MyModels.reset();
    platform::Clock::resetForTesting();
    ModelListFixture::TearDown();
}

plistDict* MyModelsFixture::entries() const {
    return VXUserData::MyModels->root()->child(QStringLiteral("MyModels"));
}

plistDict* MyModelsFixture::entry(qint64 index) const {
    return entries()->index(index);
}

plistDict* MyModelsFixture::addEntry(Fields fields) {
    entries()->AppendDict();
    plistDict* added = entry(entries()->count() - 1);
    for (const auto& [key, value] : fields) {
        if (value.typeId() == QMetaType::Bool) {
            added->SetBoolean(key, value.toBool());
        } else {
            added->SetString(key, value.toString());
        }
    }
    return added;
}

void MyModelsFixture::indexModel(const QString& uuid, const QString& name,
                                 const QString& category) {
    plistDict* record = catalog.indexEntry(uuid);
    record->SetString(QStringLiteral("ModelName"), name);
    record->SetString(QStringLiteral("AppleFileIcon"), QStringLiteral("imac-g3.png"));
    record->SetString(QStringLiteral("ModelCategory"), category);
}

void MyModelsFixture::load(const QString& rowText) {
    setLastList(QStringLiteral("My Models"));
    selectSidebarRow(*window->mmlist, rowText);
    window->ChangingCategories();
    window->LoadNewCategorySelection();
}

QStringList MyModelsFixture::staged() const {
    QStringList texts;
    for (int row = 0; row < window->mdlist->rowCount(); ++row) {
        texts << window->mdlist->cell(row, 0);
    }
    return texts;
}

}  // namespace test

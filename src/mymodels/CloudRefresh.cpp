// The five-second poll of the iCloud document while the collection lives there.
#include <QFileInfo>

#include "mymodels/CloudLocation.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/UserDocument.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/VXError.h"

namespace VXCloud {
namespace {

int pauses = 0;

// A file whose time was never recorded counts as newer.
bool newerThanLastRead(const QDateTime& modified) {
    const auto& lastRead = VXUserData::MyModelsModificationDate;
    return !lastRead || modified > *lastRead;
}

// Replaces the collection with the iCloud document. A file that cannot be read is set
// aside and the collection in memory stays.
void reload(const QString& cloudFile) {
    VXUserData::MyModelsModificationDate = detail::modificationTime(cloudFile);
    auto document = mymodels::readOrSetAside(cloudFile);
    if (!document) {
        return;
    }
    document->root()->AddArray(MyModelsDocument::MyModels);
    VXUserData::MyModels = std::move(document);
    seams::registry().reselectMainWindowLists();
}

}  // namespace

RefreshPause::RefreshPause() {
    ++pauses;
}

RefreshPause::~RefreshPause() {
    --pauses;
}

bool RefreshPause::active() {
    return pauses > 0;
}

void RefreshCloudUserData() {
    if (RefreshPause::active()) {
        return;
    }
    if (!iCloudAvailable()) {
        detail::fallBackToLocal([] { seams::registry().AWiCloudNotAvailableError(); });
        return;
    }
    detail::ProgressWheelShown wheel;
    const std::optional<QString> container = detail::existingContainer();
    if (!container) {
        detail::folderNotAvailableFallBack();
        return;
    }
    QString cloudFile;
    try {
        cloudFile = detail::documentsFolder(*container) + u'/' + MyModelsDocument::FileName;
    } catch (const VXError&) {
        return;  // the next tick tries again
    }
    const std::optional<QDateTime> modified = detail::modificationTime(cloudFile);
    if (modified && newerThanLastRead(*modified)) {
        reload(cloudFile);
    }
}

}  // namespace VXCloud

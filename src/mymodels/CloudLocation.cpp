#include "mymodels/CloudLocation.h"

#include <QDir>
#include <QFileInfo>

#include "mymodels/UserDataKeys.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/Preferences.h"
#include "store/VXError.h"

namespace VXCloud::detail {

ProgressWheelShown::ProgressWheelShown() {
    seams::registry().iCloudProgressWheel(true);
}

ProgressWheelShown::~ProgressWheelShown() {
    seams::registry().iCloudProgressWheel(false);
}

QString documentsFolder(const QString& container) {
    const QString folder = container + u'/' + MyModelsDocument::DocumentsFolder;
    if (!QDir().mkpath(folder)) {
        throw VXError(QStringLiteral("Could not create ") + folder);
    }
    return folder;
}

std::optional<QString> existingContainer() {
    const std::optional<QString> container = ICloudFolder(QString());
    if (!container || !QFileInfo(*container).isDir()) {
        return std::nullopt;
    }
    return container;
}

std::optional<QDateTime> modificationTime(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists()) {
        return std::nullopt;
    }
    return info.lastModified();
}

void fallBackToLocal(void (*alert)()) {
    seams::registry().stopMyModelsCloudRefresh();
    alert();
    store::preferences().setBoolean(UserDataPreferences::UseiCloudUserData, false);
    VXUserData::LoadLocalUserDataModels();
}

void folderNotAvailableFallBack() {
    fallBackToLocal([] { seams::registry().AWiCloudFolderNotAvailable(); });
}

}  // namespace VXCloud::detail

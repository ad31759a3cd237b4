// Where the collection lives in iCloud Drive, and the switch to it.
#include "mymodels/VXCloud.h"

#include <QFileInfo>

#include "mymodels/CloudLocation.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/UserDocument.h"
#include "mymodels/VXUserData.h"
#include "platform/CloudDrive.h"
#include "store/Preferences.h"
#include "store/VXError.h"

namespace VXCloud {
namespace {

void removeIfPresent(plistDict* node, const QString& key) {
    if (node->Exists(key)) {
        node->Remove(key);
    }
}

// The iCloud document, seeded from the local document when it does not exist yet. Throws
// VXError when the Documents folder or the copy cannot be made.
QString seededCloudDocument(const QString& container) {
    const QString documents = detail::documentsFolder(container);
    const QString cloudFile = documents + u'/' + MyModelsDocument::FileName;
    const QString localFile = VXUserData::LocalMyModelsFile();
    if (!QFileInfo::exists(cloudFile) && QFileInfo::exists(localFile)) {
        CopyDBtoiCloud(localFile, documents);
    }
    return cloudFile;
}

void replaceCollection(const QString& cloudFile) {
    VXUserData::MyModelsModificationDate = detail::modificationTime(cloudFile);
    auto document = mymodels::openUserDocument(cloudFile);
    if (!QFileInfo::exists(cloudFile)) {
        VXUserData::MyModelsModificationDate.reset();  // set aside as unreadable
    }
    plistDict* root = document->root();
    root->AddArray(MyModelsDocument::MyModels);
    removeIfPresent(root, AnnotationsDocument::ModelData);
    removeIfPresent(root, AnnotationsDocument::SmartCategories);
    VXUserData::MyModels = std::move(document);
}

// Opens the iCloud document as the collection, with the progress wheel shown; or, when the
// container cannot be used, falls back to the local document. Gives whether it opened.
bool openCloudCollection() {
    detail::ProgressWheelShown wheel;
    const std::optional<QString> container = detail::existingContainer();
    std::optional<QString> cloudFile;
    try {
        if (container) {
            cloudFile = seededCloudDocument(*container);
        }
    } catch (const VXError&) {
        // the Documents folder or the seeding copy could not be made
    }
    if (!cloudFile) {
        detail::folderNotAvailableFallBack();
        return false;
    }
    replaceCollection(*cloudFile);
    return true;
}

}  // namespace

bool iCloudAvailable() {
    return platform::CloudDrive::current().ubiquityIdentityToken().has_value();
}

std::optional<QString> ICloudFolder(const QString& identifier) {
    if (!iCloudAvailable()) {
        return std::nullopt;
    }
    const std::optional<QString> folder =
        platform::CloudDrive::current().ubiquityContainerFolder(identifier);
    if (!folder) {
        return std::nullopt;
    }
    const QString followed = QFileInfo(*folder).canonicalFilePath();  // links followed
    return followed.isEmpty() ? *folder : followed;
}

std::optional<QString> ICloudDocument() {
    const std::optional<QString> container = ICloudFolder(QString());
    if (!container) {
        return std::nullopt;
    }
    return *container + u'/' + MyModelsDocument::DocumentsFolder + u'/' +
           MyModelsDocument::FileName;
}

void CopyDBtoiCloud(const QString& source, const QString& destinationFolder) {
    VXUserData::CopyToNewFile(source, destinationFolder);
}

void LoadCloudUserData() {
    if (!iCloudAvailable()) {
        return;
    }
    if (openCloudCollection() &&
        !store::preferences().boolean(UserDataPreferences::DisableBackupiCloud, false)) {
        CheckBackup();
    }
}

}  // namespace VXCloud

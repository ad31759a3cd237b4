// Writing the collection to its file.
#include <QFileInfo>

#include "mymodels/SQLDateTime.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"
#include "platform/Clock.h"
#include "platform/Folders.h"

namespace VXUserData {

// The preferences file is the program's permission to save.
SaveResult SaveUserDataModels() {
    if (!QFileInfo::exists(platform::Folders::preferencesFile())) {
        return SaveResult::NotPermitted;
    }
    if (!MyModels) {
        return SaveResult::Failed;
    }
    MyModels->root()->SetString(MyModelsDocument::LastUpdated,
                                mymodels::SQLDateTimeText(platform::Clock::now()));
    if (!MyModels->Save()) {
        return SaveResult::Failed;
    }
    if (VXCloud::ICloudDocument() == MyModels->savePath()) {
        MyModelsModificationDate = QFileInfo(MyModels->savePath()).lastModified();
    }
    return SaveResult::Saved;
}

}  // namespace VXUserData

#include "mainwindow/MyModelsCollection.h"

#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"

namespace mainwindow {

plistDict* MyModelsEntries() {
    if (VXUserData::MyModels == nullptr) {
        return nullptr;
    }
    plistDict* root = VXUserData::MyModels->root();
    return root->Exists(MyModelsDocument::MyModels) ? root->child(MyModelsDocument::MyModels)
                                                    : nullptr;
}

}  // namespace mainwindow

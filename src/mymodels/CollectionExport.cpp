// Writing the entries selected in the main window into an export file.
#include "mymodels/MyModelsExport.h"
#include "mymodels/UserDataKeys.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "store/VXError.h"
#include "store/plist.h"

namespace VXUserData {

void ExportCollection(const QStringList& identifiers) {
    if (identifiers.isEmpty()) {
        return;
    }
    if (!MyModels) {
        throw VXError(QStringLiteral("The collection is not open"));
    }
    seams::Registry& registry = seams::registry();
    const QString file = registry.VXSaveFile(MyModelsExport::CollectionFileName);
    if (file.isEmpty()) {
        return;
    }
    std::unique_ptr<plist> document = MyModelsExport::BuildCollectionExport(
        MyModels->root()->FindChild(MyModelsDocument::MyModels), identifiers, file);
    const bool saved = document->Save();
    registry.setExportModel(std::move(document));
    if (!saved) {
        registry.AWExportFailed(file);
    }
}

}  // namespace VXUserData

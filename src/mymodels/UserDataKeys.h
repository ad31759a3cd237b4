#pragma once

#include <QLatin1String>

// The two user documents in the application's folder and the keys of their roots.
namespace MyModelsDocument {
inline constexpr QLatin1String FileName("models.db");
inline constexpr QLatin1String MyModels("MyModels");
inline constexpr QLatin1String DocumentsFolder("Documents");  // in the iCloud Drive container
inline constexpr QLatin1String LastUpdated("LastUpdated");
}  // namespace MyModelsDocument

namespace AnnotationsDocument {
inline constexpr QLatin1String FileName("vellotrix.db");
inline constexpr QLatin1String ModelData("ModelData");
inline constexpr QLatin1String SmartCategories("SmartCategories");
inline constexpr QLatin1String MyModelsMigrated("MyModels-migrated");
}  // namespace AnnotationsDocument

// The annotations of one catalog model or entry under ModelData, keyed by its UUID.
namespace ModelDataEntry {
inline constexpr QLatin1String ColorLabel("ColorLabel");
inline constexpr QLatin1String Comments("Comments");
inline constexpr QLatin1String Links("Links");
}  // namespace ModelDataEntry

namespace UserDataPreferences {
inline constexpr QLatin1String UseiCloudUserData("UseiCloudUserData");
inline constexpr QLatin1String DisableBackupiCloud("DisableBackupiCloud");
inline constexpr QLatin1String LastiCloudBackup("LastiCloudBackup");
}  // namespace UserDataPreferences

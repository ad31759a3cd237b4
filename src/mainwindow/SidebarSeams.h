#pragma once

#include <QString>
#include <functional>

namespace mainwindow {

// The model list's population functions and list settings, as the sidebar's loads call
// them. The loads reach the model list through the filling installed here; with none
// installed they list nothing.
class ModelListFilling {
  public:
    virtual ~ModelListFilling() = default;

    // Catalog rows into mlist.
    virtual void VXAddModels(const QString& category) = 0;
    virtual void AddModelsByDate(const QString& category, const QString& year) = 0;
    virtual void AddByCurrentModels(const QString& category) = 0;
    virtual void AddBySmartCategory(const QString& category, const QString& identifier) = 0;
    virtual void FindMyMac() = 0;
    virtual void AddHistory() = 0;

    // My Models rows into mdlist, then into mlist.
    virtual void AddByRecentChanges() = 0;
    virtual void AddByCoverage(const QString& state) = 0;
    virtual void AddByArchive() = 0;
    virtual void AddByModelCategory(const QString& name) = 0;
    virtual void MMAddModels(qint64 entryIndex, const QString& modelName,
                             const QString& modelUUID) = 0;
    virtual void MigrateMyModelList() = 0;

    virtual void CreateSearchCopy() = 0;
    // ModelList.PrepareMyModels and ModelList.SortModelsByDate on mlist.
    virtual void PrepareMyModels(bool isMyModels) = 0;
    virtual void SortModelsByDate() = 0;
    // The text sizes in points of the first and the second line of a model row.
    virtual void SetTextSizes(int mainSize, int secondarySize) = 0;
};

// The filling in use: the one installed (not owned), else one that lists nothing.
ModelListFilling& modelListFilling();
// Installs a filling; nullptr goes back to listing nothing.
void setModelListFilling(ModelListFilling* filling);

// What the sidebar uses of parts that are not connected yet. An unset slot does what its
// comment says.
struct SidebarSeams {
    // Stands in for App.CacheIconType: the display scale the model-icon cache holds
    // pictures for.
    int CacheIconType = 1;
    // SmartCategory.LoadExisting with the saved search's identifier, then the editor shown
    // as a sheet on the main window; unset: nothing.
    std::function<void(const QString& identifier)> EditSmartCategory;
};

SidebarSeams& sidebarSeams();

}  // namespace mainwindow

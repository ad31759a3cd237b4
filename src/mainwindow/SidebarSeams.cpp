#include "mainwindow/SidebarSeams.h"

namespace mainwindow {
namespace {

class NoFilling : public ModelListFilling {
  public:
    void VXAddModels(const QString&) override {}
    void AddModelsByDate(const QString&, const QString&) override {}
    void AddByCurrentModels(const QString&) override {}
    void AddBySmartCategory(const QString&, const QString&) override {}
    void FindMyMac() override {}
    void AddHistory() override {}
    void AddByRecentChanges() override {}
    void AddByCoverage(const QString&) override {}
    void AddByArchive() override {}
    void AddByModelCategory(const QString&) override {}
    void MMAddModels(qint64, const QString&, const QString&) override {}
    void MigrateMyModelList() override {}
    void CreateSearchCopy() override {}
    void PrepareMyModels(bool) override {}
    void SortModelsByDate() override {}
    void SetTextSizes(int, int) override {}
};

ModelListFilling* installedFilling = nullptr;

}  // namespace

ModelListFilling& modelListFilling() {
    static NoFilling none;
    return installedFilling != nullptr ? *installedFilling : none;
}

void setModelListFilling(ModelListFilling* filling) {
    installedFilling = filling;
}

SidebarSeams& sidebarSeams() {
    static SidebarSeams seams;
    return seams;
}

}  // namespace mainwindow

#include "mainwindow/ModelListFilling.h"

#include <utility>

#include "mainwindow/MainWindow.h"
#include "mainwindow/SidebarSeams.h"

namespace mainwindow {
namespace {

// Runs a MainWindow member on the open main window; nothing while none is open.
template <typename Member, typename... Arguments>
void onWindow(Member member, Arguments&&... arguments) {
    if (MainWindow* window = MainWindow::ExistingInstance()) {
        (window->*member)(std::forward<Arguments>(arguments)...);
    }
}

class MainWindowFilling : public ModelListFilling {
  public:
    void VXAddModels(const QString& category) override {
        onWindow(&MainWindow::VXAddModels, category);
    }
    void AddModelsByDate(const QString& category, const QString& year) override {
        onWindow(&MainWindow::AddModelsByDate, category, year);
    }
    void AddByCurrentModels(const QString& category) override {
        onWindow(&MainWindow::AddByCurrentModels, category);
    }
    void AddBySmartCategory(const QString& category, const QString& identifier) override {
        onWindow(&MainWindow::AddBySmartCategory, category, identifier);
    }
    void FindMyMac() override { onWindow(&MainWindow::FindMyMac); }
    void AddHistory() override { onWindow(&MainWindow::AddHistory); }
    void AddByRecentChanges() override { onWindow(&MainWindow::AddByRecentChanges); }
    void AddByCoverage(const QString& state) override {
        onWindow(&MainWindow::AddByCoverage, state);
    }
    void AddByArchive() override { onWindow(&MainWindow::AddByArchive); }
    void AddByModelCategory(const QString& name) override {
        onWindow(&MainWindow::AddByModelCategory, name);
    }
    void MMAddModels(qint64 entryIndex, const QString& modelName,
                     const QString& modelUUID) override {
        onWindow(&MainWindow::MMAddModels, entryIndex, modelName, modelUUID);
    }
    void MigrateMyModelList() override { onWindow(&MainWindow::MigrateMyModelList); }
    void CreateSearchCopy() override { onWindow(&MainWindow::CreateSearchCopy); }
    void PrepareMyModels(bool isMyModels) override {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            window->mlist->PrepareMyModels(isMyModels);
        }
    }
    void SortModelsByDate() override {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            window->mlist->SortModelsByDate();
        }
    }
    void SetTextSizes(int mainSize, int secondarySize) override {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            window->mlist->ModelNameSource = mainSize;
            window->mlist->ModelPreviewSource = secondarySize;
        }
    }
};

}  // namespace

void ConnectModelListFilling() {
    static MainWindowFilling filling;
    setModelListFilling(&filling);
}

}  // namespace mainwindow

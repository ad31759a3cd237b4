#include "dialogs/ConnectDialogs.h"

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "app/WindowSeams.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox2.h"
#include "dialogs/FeedbackWindow.h"
#include "dialogs/GoToModel.h"
#include "dialogs/PerformanceResults4.h"
#include "mainwindow/MainWindow.h"

namespace dialogs {

void ConnectToApplication() {
    app::WindowSeams& seams = app::windowSeams();
    seams.GoToModel = [] {
        App().ShowMainWindow();
        GoToModel::Instance(MainWindow::Instance())->open();
    };
    seams.FeedbackWindow = [](const QString& modelName) {
        FeedbackWindow* window = FeedbackWindow::Instance();
        window->EditField1->setText(modelName);
        app::bringForward(window);
    };
    seams.PerformanceResults4 = [](const QString& category, qint64 index) {
        auto* window = new PerformanceResults4;
        window->category = category;
        window->modelindex = index;
        window->LoadPerformanceResults();
        app::bringForward(window);
    };
    seams.PerformanceResults4_ShowsModel = [](kit::Window* window, const QString& category,
                                              qint64 index) {
        const auto* results = qobject_cast<PerformanceResults4*>(window);
        return results != nullptr && results->category == category && results->modelindex == index;
    };
    seams.PerformanceResults4_RefreshColors = [](kit::Window* window) {
        if (auto* results = qobject_cast<PerformanceResults4*>(window)) {
            results->RefreshColors();
        }
    };
    seams.AboutBox = [] { app::bringForward(AboutBox::Instance()); };
    seams.AboutBox2 = [] { app::bringForward(AboutBox2::Instance()); };
}

}  // namespace dialogs

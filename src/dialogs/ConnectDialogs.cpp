#include "dialogs/ConnectDialogs.h"

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "app/WindowSeams.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox2.h"
#include "dialogs/FeedbackWindow.h"
#include "dialogs/GoToModel.h"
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
    seams.AboutBox = [] { app::bringForward(AboutBox::Instance()); };
    seams.AboutBox2 = [] { app::bringForward(AboutBox2::Instance()); };
}

}  // namespace dialogs

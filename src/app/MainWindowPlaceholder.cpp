// Until the main window's accessor is installed: an empty window titled with the product
// name, so that the end of start-up can be seen.
#include "app/Application.h"
#include "app/MainWindowAccess.h"
#include "app/ProductName.h"
#include "kit/Window.h"

void Application::ShowMainWindow() {
    if (app::MainWindowAccessor) {
        ShowCompositeWindow(app::MainWindowAccessor());
        return;
    }
    if (!mainWindow_) {
        mainWindow_ = new kit::Window;
        mainWindow_->setWindowTitle(QString::fromLatin1(app::kProductName));
        mainWindow_->resizeContent(900, 600);
        connect(mainWindow_, &kit::Window::Close, this, [this] { mainWindow_ = nullptr; });
    }
    ShowCompositeWindow(mainWindow_);
}

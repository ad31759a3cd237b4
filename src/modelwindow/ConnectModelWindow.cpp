#include "modelwindow/ConnectModelWindow.h"

#include "app/WindowSeams.h"
#include "modelwindow/ModelWindow.h"

namespace modelwindow {

void ConnectToApplication() {
    app::WindowSeams& seams = app::windowSeams();
    seams.ModelWindow = []() -> kit::Window* { return ModelWindow::Create(); };
    seams.ModelWindow_ChangeViewsToLastView = [](kit::Window* window) {
        if (auto* modelWindow = qobject_cast<ModelWindow*>(window)) {
            modelWindow->ChangeViews(modelWindow->LastView);
        }
    };
}

}  // namespace modelwindow

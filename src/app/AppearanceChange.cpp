// Bringing the open windows up to date after the appearance changed.
#include <QAbstractScrollArea>

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"

namespace {

// Asks the control to draw itself again at the next drawing pass, its scrolled contents too.
void redraw(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget)) {
        scrolled->viewport()->update();
    }
    widget->update();
}

}  // namespace

// Windows may open or close while the handler runs, so the list is read again for each
// position.
void Application::Event_AppearanceChanged() {
    InterfaceMethods::AppearanceRowColors();
    InterfaceMethods::LoadSidebarImages();
    seams::Registry& registry = seams::registry();
    if (CheckIfMainWindowIsOpen()) {
        redraw(registry.MainWindow_mlist());
        redraw(registry.MainWindow_clist());
    }
    for (qsizetype i = 0; i < kit::WindowList::windows().size(); ++i) {
        kit::Window* window = kit::WindowList::windows().at(i);
        if (app::isWindowOfKind(window, app::kModelWindowMarker)) {
            registry.ModelWindow_ChangeViewsToLastView(window);
            window->update();
        } else if (app::isWindowOfKind(window, app::kCompareMarker)) {
            registry.IWCWBuildComparison(false);
            registry.Compare_LoadComparison(window);
        } else if (app::isWindowOfKind(window, app::kPerformanceResultsMarker)) {
            registry.PerformanceResults4_RefreshColors(window);
        } else if (app::isWindowOfKind(window, app::kTriviaWindowMarker)) {
            redraw(registry.TriviaWindow_ScoreResultCanvas());
        }
    }
}

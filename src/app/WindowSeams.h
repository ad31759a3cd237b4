#pragma once

#include <QString>
#include <functional>
#include <utility>

class QWidget;

namespace kit {
class Window;
}  // namespace kit

namespace app {

// Temporary seam: what the application core asks of windows and page builders that are
// built elsewhere, by their names there. Each owner fills in its slots when it lands;
// until then an unset slot does nothing (or gives nothing).
struct WindowSeams {
    // Windows of which the program keeps one: Show of the class's single instance.
    std::function<void()> AboutBox;
    std::function<void()> AboutBox2;
    std::function<void()> Preferences;
    std::function<void()> TriviaWindow;
    std::function<void()> MyModelsInsights;
    // The GoToModel sheet within the main window's single instance.
    std::function<void()> GoToModel;
    // The one FeedbackWindow with its EditField1 set to the text, shown.
    std::function<void(const QString& modelName)> FeedbackWindow;

    // A new ModelWindow; it takes IWLastModelCategory and IWLastModelIndex and the page in
    // details.tmp, and shows itself. Gives the window.
    std::function<kit::Window*()> ModelWindow;
    // A new MyModelWindow with its ModelIndex set and its LoadData started.
    std::function<void(qint64 entryIndex)> MyModelWindow;
    // A new MyModelWindow started as a new entry (MyModelWindow.AddNewModel), of the
    // catalog model with that UUID when hasModel.
    std::function<void(bool hasModel, const QString& modelUUID)> NewMyModelWindow;
    // A new PerformanceResults4 with its category and modelindex set, filled and shown.
    std::function<void(const QString& category, qint64 modelIndex)> PerformanceResults4;

    // Page builders: InfoWindowMethods.IWBuildModel and IWCWBuildComparison.
    std::function<void(const QString& category, qint64 index, const QString& segment)> IWBuildModel;
    std::function<void(bool printed)> IWCWBuildComparison;

    // What the appearance change asks of open windows: the main window's model list and
    // category list, a model window's ChangeViews with its own LastView, a comparison
    // window's LoadComparison, a benchmark window's RefreshColors, and the trivia window's
    // ScoreResultCanvas.
    std::function<QWidget*()> MainWindow_mlist;
    std::function<QWidget*()> MainWindow_clist;
    std::function<void(kit::Window* window)> ModelWindow_ChangeViewsToLastView;
    std::function<void(kit::Window* window)> Compare_LoadComparison;
    std::function<void(kit::Window* window)> PerformanceResults4_RefreshColors;
    std::function<QWidget*()> TriviaWindow_ScoreResultCanvas;

    // VellotrixUpdate.VXUpdate's check for updates with its own windows.
    std::function<void()> checkForUpdates;
};

WindowSeams& windowSeams();

// Runs a slot when it is filled in.
template <typename Slot, typename... Arguments>
void callSeam(const Slot& slot, Arguments&&... arguments) {
    if (slot) {
        slot(std::forward<Arguments>(arguments)...);
    }
}

}  // namespace app

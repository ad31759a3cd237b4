#include "program/ConnectProgram.h"

#include <QClipboard>

#include "app/AppleEvent.h"
#include "app/Application.h"
#include "app/SingleInstance.h"
#include "app/VellotrixUpdate.h"
#include "app/WindowKinds.h"
#include "compare/Compare.h"
#include "compare/ComparisonBuilder.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox2.h"
#include "dialogs/FeedbackWindow.h"
#include "dialogs/GoToModel.h"
#include "dialogs/PerformanceResults4.h"
#include "import/ImportWindow.h"
#include "insights/MyModelsInsights.h"
#include "kit/HTMLView.h"
#include "kit/Prompts.h"
#include "kit/Timer.h"
#include "kit/Window.h"
#include "kit/WindowList.h"
#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelList.h"
#include "modelwindow/ModelWindow.h"
#include "modelwindow/PrintFromMainWindow.h"
#include "mymodels/VXUserData.h"
#include "mymodelwindow/MyModelWindow.h"
#include "seams/Seams.h"
#include "settings/Preferences.h"
#include "settings/ViewOptions.h"
#include "shell/AlertDialogs.h"
#include "shell/AppearanceNotifier.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "smartcategories/SmartCategory.h"
#include "specsheet/PageBuilder.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "trivia/TriviaWindow.h"

namespace program {
namespace {

std::vector<seams::OpenWindowState> openWindowStates() {
    std::vector<seams::OpenWindowState> states;
    for (const kit::Window* window : kit::WindowList::windows()) {
        states.push_back({window->windowTitle(), window->contentGeometry(),
                          window->markerColor().rgb() & 0xFFFFFFu});
    }
    return states;
}

void showMessage(const QString& message) {
    kit::Alert box;
    box.message = message;
    kit::Prompts::current().alert(box);
}

// What the catalog, the documents and the user-data store ask of the application.
void connectApplicationCore(seams::Registry& registry) {
    registry.OpenInfoWindow = [](const QString& title, const QString& category, qint64 index) {
        App().OpenInfoWindow(title, category, index);
    };
    registry.CurrentDisplayRetina = [](QWidget* window) {
        return App().CurrentDisplayRetina(window);
    };
    registry.OpenWindows = openWindowStates;
    registry.clipboardText = [] { return QApplication::clipboard()->text(); };
    registry.setClipboardText = [](const QString& text) {
        QApplication::clipboard()->setText(text);
    };
    registry.showMessage = showMessage;
    registry.alertUnreadableFile = AlertDialogs::AWUnreadableFile;
}

// What iCloud Drive storage asks of the main window and the alerts.
void connectCloudStorage(seams::Registry& registry) {
    registry.iCloudProgressWheel = [](bool shown) {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            window->iCloudProgressWheel->setVisible(shown);
        }
    };
    registry.stopMyModelsCloudRefresh = [] {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            window->MyModelsCloudRefresh->setMode(kit::Timer::Mode::Off);
        }
    };
    registry.reselectMainWindowLists = [] {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            for (FSGradientListbox* list : {window->clist, window->mmlist}) {
                if (list->selectedRow() >= 0) {
                    list->setSelectedRow(list->selectedRow());
                }
            }
        }
    };
    registry.AWiCloudFolderNotAvailable = AlertDialogs::AWiCloudFolderNotAvailable;
    registry.AWiCloudNotAvailableError = AlertDialogs::AWiCloudNotAvailableError;
}

// What the collection export asks of the application.
void connectExport(seams::Registry& registry) {
    registry.VXSaveFile = [](const QString& suggestedName) {
        return App().VXSaveFile(suggestedName);
    };
    registry.setExportModel = [](std::unique_ptr<plist> document) {
        App().exportModel = std::move(document);
    };
    registry.AWExportFailed = AlertDialogs::AWExportFailed;
}

// What the alerts' answers change.
void connectAlertAnswers(seams::Registry& registry) {
    registry.setMyModelCancelCloseAction = [](int action) {
        App().MyModelCancelCloseAction = action;
    };
    registry.deletePendingMyModels = [] { MainWindow::Instance()->RemoveMyModelEntry(true); };
}

// The main window and its lists as the application core reaches them.
void connectMainWindow(seams::Registry& registry) {
    registry.MainWindow = []() -> kit::Window* { return MainWindow::Instance(); };
    registry.MainWindow_mlist = []() -> QWidget* {
        MainWindow* window = MainWindow::ExistingInstance();
        return window != nullptr ? window->mlist : nullptr;
    };
    registry.MainWindow_clist = []() -> QWidget* {
        MainWindow* window = MainWindow::ExistingInstance();
        return window != nullptr ? window->clist : nullptr;
    };
}

// The model windows the application core opens and shows again, and the print window.
void connectModelWindow(seams::Registry& registry) {
    registry.ModelWindow = []() -> kit::Window* { return ModelWindow::Create(); };
    registry.ModelWindow_ChangeViewsToLastView = [](kit::Window* window) {
        if (auto* modelWindow = qobject_cast<ModelWindow*>(window)) {
            modelWindow->ChangeViews(modelWindow->LastView);
        }
    };
    registry.PrintModelWindow = [](const QString& category, qint64 modelIndex,
                                   kit::Window* caller) {
        PrintFromMainWindow::Instance()->PrintModelWindow(category, modelIndex, caller);
    };
    registry.PrintMyModelWindow = [](const QString& modelUUID, qint64 entryIndex,
                                     kit::Window* caller) {
        PrintFromMainWindow::Instance()->PrintMyModelWindow(modelUUID, entryIndex, caller);
    };
}

// The comparison window that File > Compare fills, and its reload after an appearance
// change.
void connectCompareWindow(seams::Registry& registry) {
    registry.Compare = []() -> kit::Window* {
        Compare* window = Compare::Instance();
        app::bringForward(window);
        return window;
    };
    registry.Compare_LoadComparison = [](kit::Window* window) {
        if (auto* compare = qobject_cast<Compare*>(window)) {
            compare->LoadComparison();
        }
    };
}

// File > Summary and the main toolbar's Summary button.
void connectSummaryWindow(seams::Registry& registry) {
    registry.MyModelsInsights = &MyModelsInsights::Show;
}

// File > Trivia, and the score ring that an appearance change repaints.
void connectTriviaWindow(seams::Registry& registry) {
    registry.TriviaWindow = [] { app::bringForward(TriviaWindow::Instance()); };
    registry.TriviaWindow_ScoreResultCanvas = []() -> QWidget* {
        TriviaWindow* window = TriviaWindow::ExistingInstance();
        return window != nullptr ? window->ScoreResultCanvas : nullptr;
    };
}

// Go to Model, Provide Feedback and the about boxes.
void connectSmallWindows(seams::Registry& registry) {
    registry.GoToModel = [] {
        App().ShowMainWindow();
        GoToModel::Instance(MainWindow::Instance())->open();
    };
    registry.FeedbackWindow = [](const QString& modelName) {
        FeedbackWindow* window = FeedbackWindow::Instance();
        window->EditField1->setText(modelName);
        app::bringForward(window);
    };
    registry.AboutBox = [] { app::bringForward(AboutBox::Instance()); };
    registry.AboutBox2 = [] { app::bringForward(AboutBox2::Instance()); };
}

// Edit > Preferences and the iCloud Drive reminder's Open Settings; View > Show View
// Options.
void connectSettingsWindow(seams::Registry& registry) {
    registry.Preferences = [] { app::bringForward(Preferences::Instance()); };
    registry.ViewOptions = [](const QString& viewType, const QString& categoryName) {
        ViewOptions* window = ViewOptions::Instance();
        window->ViewType = viewType;
        window->categoryname = categoryName;
        window->name->setText(categoryName);
        window->LoadCategoryViewOptions();
        app::bringForward(window);
    };
}

// Check for Updates and the main window's check at start-up; nothing before the updater
// has been made.
void connectUpdates(seams::Registry& registry) {
    registry.checkForUpdates = [] {
        if (VellotrixUpdate::VXUpdate) {
            VellotrixUpdate::VXUpdate->checkForUpdates();
        }
    };
    registry.checkForUpdatesInBackground = [] {
        if (VellotrixUpdate::VXUpdate) {
            VellotrixUpdate::VXUpdate->checkForUpdatesInBackground();
        }
    };
}

// The benchmark windows that a model's benchmarks link opens, finds and closes, and whose
// tracks an appearance change re-colours.
void connectBenchmarkWindows(seams::Registry& registry) {
    registry.PerformanceResults4 = [](const QString& category, qint64 index) {
        auto* window = new PerformanceResults4;
        window->category = category;
        window->modelindex = index;
        window->LoadPerformanceResults();
        app::bringForward(window);
    };
    registry.PerformanceResults4_ShowsModel = [](kit::Window* window, const QString& category,
                                                 qint64 index) {
        const auto* results = qobject_cast<PerformanceResults4*>(window);
        return results != nullptr && results->category == category && results->modelindex == index;
    };
    registry.PerformanceResults4_RefreshColors = [](kit::Window* window) {
        if (auto* results = qobject_cast<PerformanceResults4*>(window)) {
            results->RefreshColors();
        }
    };
}

// The My Model editors: of a stored entry from the My Models list, of a new entry from
// the main window and the model windows.
void connectMyModelWindow(seams::Registry& registry) {
    registry.MyModelWindow = [](qint64 entryIndex, const QString& entryUUID) {
        MyModelWindow::Open(entryIndex, entryUUID);
    };
    registry.NewMyModelWindow = [](bool hasModel, const QString& catalogUUID) {
        MyModelWindow::New(hasModel, catalogUUID);
    };
}

// The Smart Category editor, a sheet on the main window: of a new Smart Category from the
// toolbar and the File menu, of a stored one from the sidebar and the File menu.
void connectSmartCategoryEditor(seams::Registry& registry) {
    registry.NewSmartCategory = [] { SmartCategory::OpenNew(MainWindow::Instance()); };
    registry.EditSmartCategory = [](const QString& identifier) {
        SmartCategory::OpenExisting(identifier, MainWindow::Instance());
    };
}

// File > Import: the import sheet on the main window for the recognised file.
void connectImportWindow(seams::Registry& registry) {
    registry.ImportWindow = [](const seams::ImportRequest& request) {
        ImportWindow::Open(request, MainWindow::Instance());
    };
    registry.ImportReading = [](bool reading) {
        if (reading) {
            ImportWindow::ShowReading(MainWindow::Instance());
        } else {
            ImportWindow::CloseReading();
        }
    };
}

// The specification-sheet page that opening a model writes, and the comparison page.
void connectPageBuilders(seams::Registry& registry) {
    registry.IWBuildModel = [](const QString& category, qint64 index, const QString& segment) {
        InfoWindowMethods::IWBuildModel(category, index, segment);
    };
    registry.IWCWBuildComparison = InfoWindowMethods::IWCWBuildComparison;
}

// The menu bar of every window, with the application's handlers.
void connectMenuBar() {
    kit::Window::setMenuBarFactory(
        [](QWidget* window) { return App().menuBar().createMenuBar(window); });
    App()._ApplicationAddMenuHandlers();
}

// A second launch's request, and the appearance change with the main window's borders.
void connectNotifications(app::SingleInstance& instance) {
    QObject::connect(&instance, &app::SingleInstance::requestReceived, &app::DeliverAppleEvents);
    InterfaceMethods::AppearanceRowColors();
    AppearanceNotifier& notifier = InterfaceMethods::Notifications();
    QObject::connect(&notifier, &AppearanceNotifier::AppearanceChanged, &App(),
                     &Application::Event_AppearanceChanged);
    QObject::connect(&notifier, &AppearanceNotifier::AppearanceChanged, &App(), [] {
        if (MainWindow* window = MainWindow::ExistingInstance()) {
            window->update();
        }
    });
}

}  // namespace

void ConnectProgram(app::SingleInstance& instance) {
    // Links between the pages reach the windows' navigation handlers, not the desktop.
    kit::HTMLView::registerLinkScheme("vltx");
    seams::Registry& registry = seams::registry();
    connectApplicationCore(registry);
    connectCloudStorage(registry);
    connectExport(registry);
    connectAlertAnswers(registry);
    connectMainWindow(registry);
    connectSummaryWindow(registry);
    connectModelWindow(registry);
    connectCompareWindow(registry);
    connectMyModelWindow(registry);
    connectSmartCategoryEditor(registry);
    connectImportWindow(registry);
    connectTriviaWindow(registry);
    connectSmallWindows(registry);
    connectSettingsWindow(registry);
    connectUpdates(registry);
    connectBenchmarkWindows(registry);
    connectPageBuilders(registry);
    connectMenuBar();
    connectNotifications(instance);
}

}  // namespace program

#pragma once

#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "seams/ComparedModel.h"
#include "seams/ImportRequest.h"
#include "seams/Seam.h"

class QWidget;
class plist;

namespace kit {
class Window;
}  // namespace kit

namespace seams {

// A window as the remembered window state sees it.
struct OpenWindowState {
    QString title;
    QRect frame;
    unsigned int markerRgb = 0;  // 0xRRGGBB of the window's marker background colour
};

// The calls a lower layer makes of a higher one, by the callee's names. The program's
// wiring fills every slot; the slots of windows not built yet stay unset (NotBuiltYet.h).
// One slot a line, so that slots added side by side merge cleanly.
struct Registry {
    // Windows of which the program keeps one: Show of the class's single instance.
    Seam<void()> AboutBox{"AboutBox"};
    Seam<void()> AboutBox2{"AboutBox2"};
    Seam<void()> Preferences{"Preferences"};
    Seam<void()> TriviaWindow{"TriviaWindow"};
    // The ViewOptions dialog with its ViewType and categoryname set, loaded and shown.
    Seam<void(const QString& viewType, const QString& categoryName)> ViewOptions{"ViewOptions"};
    Seam<void()> MyModelsInsights{"MyModelsInsights"};
    // The GoToModel sheet within the main window's single instance.
    Seam<void()> GoToModel{"GoToModel"};
    // The one FeedbackWindow with its EditField1 set to the text, shown.
    Seam<void(const QString& modelName)> FeedbackWindow{"FeedbackWindow"};
    // The main window's single instance: the open one, or a new, hidden one.
    Seam<kit::Window*()> MainWindow{"MainWindow"};
    // A new ModelWindow; it takes IWLastModelCategory and IWLastModelIndex and the page in
    // details.tmp, and shows itself. Gives the window.
    Seam<kit::Window*()> ModelWindow{"ModelWindow"};
    // The editor of the entry with that UUID brought forward, or a new MyModelWindow with its
    // ModelIndex set and its LoadData started.
    Seam<void(qint64 entryIndex, const QString& entryUUID)> MyModelWindow{"MyModelWindow"};
    // A new MyModelWindow started as a new entry (MyModelWindow.AddNewModel), of the
    // catalog model with that UUID when hasModel.
    Seam<void(bool hasModel, const QString& modelUUID)> NewMyModelWindow{"NewMyModelWindow"};
    // A new PerformanceResults4 with its category and modelindex set, filled and shown.
    Seam<void(const QString& category, qint64 modelIndex)> PerformanceResults4{
        "PerformanceResults4"};
    // Whether the benchmark window shows the model of that category and index.
    Seam<bool(kit::Window* window, const QString& category, qint64 modelIndex)>
        PerformanceResults4_ShowsModel{"PerformanceResults4_ShowsModel"};

    // The comparison window's single instance: the open one, or a new one, shown.
    Seam<kit::Window*()> Compare{"Compare"};
    // PrintFromMainWindow: print the catalog model at that category and index, or the My
    // Models entry of that catalog model UUID and entry index; the print panel is a sheet
    // on the calling window.
    Seam<void(const QString& category, qint64 modelIndex, kit::Window* caller)> PrintModelWindow{
        "PrintModelWindow"};
    Seam<void(const QString& modelUUID, qint64 entryIndex, kit::Window* caller)> PrintMyModelWindow{
        "PrintMyModelWindow"};
    // The import window's single instance prepared for a recognised file and its import
    // started: the page of the kind, the file handed over, the sheet on the main window, then
    // the ImportFrom... call of the kind.
    Seam<void(const ImportRequest& request)> ImportWindow{"ImportWindow"};
    // File > Import reads a large file: true shows the import sheet on its progress page
    // until the file is recognised; false takes it away again when the file gives no import.
    Seam<void(bool reading)> ImportReading{"ImportReading"};

    // Page builders: InfoWindowMethods.IWBuildModel, and IWCWBuildComparison of the models
    // given, true when the page handover file holds the whole page.
    Seam<void(const QString& category, qint64 index, const QString& segment)> IWBuildModel{
        "IWBuildModel"};
    Seam<bool(bool forPrint, const ComparedModels& models)> IWCWBuildComparison{
        "IWCWBuildComparison"};

    // What the appearance change asks of open windows: the main window's model list and
    // category list, a model window's ChangeViews with its own LastView, a comparison
    // window's LoadComparison, a benchmark window's RefreshColors, and the trivia window's
    // ScoreResultCanvas.
    Seam<QWidget*()> MainWindow_mlist{"MainWindow_mlist"};
    Seam<QWidget*()> MainWindow_clist{"MainWindow_clist"};
    Seam<void(kit::Window* window)> ModelWindow_ChangeViewsToLastView{
        "ModelWindow_ChangeViewsToLastView"};
    Seam<void(kit::Window* window)> Compare_LoadComparison{"Compare_LoadComparison"};
    Seam<void(kit::Window* window)> PerformanceResults4_RefreshColors{
        "PerformanceResults4_RefreshColors"};
    Seam<QWidget*()> TriviaWindow_ScoreResultCanvas{"TriviaWindow_ScoreResultCanvas"};

    // VellotrixUpdate.VXUpdate's check for updates with its own windows, and its check in
    // the background.
    Seam<void()> checkForUpdates{"checkForUpdates"};
    Seam<void()> checkForUpdatesInBackground{"checkForUpdatesInBackground"};

    // The Smart Category editor as a sheet on the main window: a new Smart Category, or
    // SmartCategory.LoadExisting with the saved search's identifier.
    Seam<void()> NewSmartCategory{"NewSmartCategory"};
    Seam<void(const QString& identifier)> EditSmartCategory{"EditSmartCategory"};

    // What catalog access asks of the application: App.OpenInfoWindow, whether a window is
    // on a double-density display, and the open windows in the application's window order.
    Seam<void(const QString& title, const QString& category, qint64 index)> OpenInfoWindow{
        "OpenInfoWindow"};
    Seam<bool(QWidget* window)> CurrentDisplayRetina{"CurrentDisplayRetina"};
    Seam<std::vector<OpenWindowState>()> OpenWindows{"OpenWindows"};

    // What the documents ask of the desktop: the clipboard for the listings and a message
    // box for the debug mode of a document.
    Seam<QString()> clipboardText{"clipboardText"};
    Seam<void(const QString& text)> setClipboardText{"setClipboardText"};
    Seam<void(const QString& message)> showMessage{"showMessage"};

    // What the user-data store asks of the application: tell the user that a document could
    // not be read and under which name it was set aside.
    Seam<void(const QString& file, const QString& setAsideAs)> alertUnreadableFile{
        "alertUnreadableFile"};

    // What iCloud Drive storage asks of the main window while it is open (nothing while it
    // is closed): show or hide MainWindow.iCloudProgressWheel, stop
    // MainWindow.MyModelsCloudRefresh, and re-select the current rows of MainWindow.clist
    // and then of MainWindow.mmlist, so that the list on show is built again.
    Seam<void(bool shown)> iCloudProgressWheel{"iCloudProgressWheel"};
    Seam<void()> stopMyModelsCloudRefresh{"stopMyModelsCloudRefresh"};
    Seam<void()> reselectMainWindowLists{"reselectMainWindowLists"};
    // AlertDialogs.AWiCloudFolderNotAvailable and AlertDialogs.AWiCloudNotAvailableError.
    Seam<void()> AWiCloudFolderNotAvailable{"AWiCloudFolderNotAvailable"};
    Seam<void()> AWiCloudNotAvailableError{"AWiCloudNotAvailableError"};

    // What the collection export asks of the application: App.VXSaveFile with the suggested
    // name (an empty text when cancelled), the document App.exportModel is to hold, and
    // AlertDialogs.AWExportFailed for a file that could not be written.
    Seam<QString(const QString& suggestedName)> VXSaveFile{"VXSaveFile"};
    Seam<void(std::unique_ptr<plist> document)> setExportModel{"setExportModel"};
    Seam<void(const QString& file)> AWExportFailed{"AWExportFailed"};

    // What the alerts' answers change: App.MyModelCancelCloseAction, and
    // MainWindow.RemoveMyModelEntry(true) on the main window's single instance.
    Seam<void(int action)> setMyModelCancelCloseAction{"setMyModelCancelCloseAction"};
    Seam<void()> deletePendingMyModels{"deletePendingMyModels"};
};

Registry& registry();

}  // namespace seams

#pragma once

#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

// The program's alert boxes. Each function shows its alert through kit::Prompts, waits for
// the answer and carries it out; callers read no result. The two confirmations of the My
// Model editor and the main window are sheets on the window given; the others are
// application-modal. The alerts whose only button is "Quit" end the program through
// shell::quitApplication.
namespace AlertDialogs {

// What the answers do to the rest of the program. The application core connects the
// ones without a default when it starts.
struct Actions {
    // Opens System Information. Default: a system-information program, when one is installed.
    std::function<void()> openSystemInformation;
    // Sets App.MyModelCancelCloseAction. Default: nothing.
    std::function<void(int action)> setMyModelCancelCloseAction;
    // The number of entries in VXUserData.DeleteSelectedUUIDs; nothing while that set does
    // not exist. Default: nothing.
    std::function<std::optional<int>()> pendingDeletionCount;
    // MainWindow.RemoveMyModelEntry(true) on the main window's single instance. Default:
    // nothing.
    std::function<void()> deletePendingMyModels;
    // Shows the settings window, not modally. Default: nothing.
    std::function<void()> showPreferences;
    // Opens an address in the default browser. Default: the desktop's browser.
    std::function<void(const QUrl& address)> openUrl;
};

Actions& actions();
// Puts back the defaults (tests).
void resetActions();

void AWFileAlert();
void AWMinimumRequirements();
void AWMultipleThisMac();
void AWImportError();
void AWCompareCategoryError();
void AWCompareCountError();
void AWMyModelSaveChanges(QWidget* window);
void AWMyModelDelete(QWidget* window);
void AWEmptySpecField();
void AWFileNotFound();
void AWiCloudDriveReminder();
void AWiCloudNotAvailableError();
void AWMMEntryNotFound();
void AWiCloudFolderNotAvailable();

}  // namespace AlertDialogs

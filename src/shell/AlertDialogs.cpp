#include "shell/AlertDialogs.h"

#include <QFileInfo>
#include <QUrl>

#include "BuildSettings.h"
#include "kit/Prompts.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "shell/OpenAddress.h"
#include "shell/QuitApplication.h"
#include "shell/SystemInformation.h"
#include "store/Preferences.h"

namespace AlertDialogs {
namespace {

using kit::Alert;
using kit::AlertButton;
using kit::AlertIcon;

Alert alert(AlertIcon icon, const QString& message, const QString& explanation) {
    Alert box;
    box.icon = icon;
    box.message = message;
    box.explanation = explanation;
    return box;
}

AlertButton ask(const Alert& box) {
    return kit::Prompts::current().alert(box);
}

// A stop alert with the one button "OK", whose answer changes nothing.
void report(const QString& message, const QString& explanation) {
    ask(alert(AlertIcon::Stop, message, explanation));
}

// A hint on how to use a command: nothing went wrong.
void advise(const QString& message, const QString& explanation) {
    ask(alert(AlertIcon::Note, message, explanation));
}

void reportAndQuit(const QString& message, const QString& explanation) {
    Alert box = alert(AlertIcon::Stop, message, explanation);
    box.actionCaption = QStringLiteral("Quit");
    ask(box);
    shell::quitApplication();
}

}  // namespace

void AWFileAlert() {
    reportAndQuit(QStringLiteral("Vellotrix is missing some required files."),
                  QStringLiteral("Please replace any files you may have moved or reinstall "
                                 "Vellotrix."));
}

void AWMinimumRequirements() {
    reportAndQuit(QStringLiteral("Vellotrix requires macOS 11 Big Sur or later."),
                  QStringLiteral("Please upgrade your system software."));
}

void AWMultipleThisMac() {
    Alert box = alert(AlertIcon::Note,
                      QStringLiteral("Vellotrix has found more than one model with your Model "
                                     "Identifier."),
                      QStringLiteral("You may need to compare other specifications from these "
                                     "models with the specifications from your system profile "
                                     "to identify your Mac."));
    box.hasCancel = true;
    box.cancelCaption = QStringLiteral("Open System Information");
    const AlertButton answer = ask(box);
    // Shown once, whatever the answer.
    store::preferences().setBoolean(QStringLiteral("MultipleFindMyMac"), false);
    if (answer == AlertButton::Cancel) {
        shell::openSystemInformation();
    }
}

void AWImportError() {
    report(QStringLiteral("The selected file could not be imported."),
           QStringLiteral("The file is in an unrecognized format. You can import files created "
                          "by Vellotrix version 6.0 and later, System Information version "
                          "10.5.7 and later, or Apple Remote Desktop version 3.4 and later."));
}

void AWCompareCategoryError() {
    advise(QStringLiteral("Models can only be compared against other models of the same "
                          "category."),
           QStringLiteral("For example an iPhone cannot be compared against a Macintosh."));
}

void AWCompareCountError() {
    advise(QStringLiteral("More than one model must be selected to use Compare."),
           QStringLiteral("Please select additional models."));
}

void AWMyModelSaveChanges(QWidget* window) {
    Alert box = alert(AlertIcon::Caution,
                      QStringLiteral("You have made changes to this item. Would you like to "
                                     "save your changes?"),
                      QStringLiteral("If you don't save, your changes will be lost. "));
    box.actionCaption = QStringLiteral("Save");
    box.hasCancel = true;
    box.alternateCaption = QStringLiteral("Don't Save");
    box.sheetWindow = window;
    switch (ask(box)) {
        case AlertButton::Action:
            seams::registry().setMyModelCancelCloseAction(1);
            break;
        case AlertButton::Alternate:
            seams::registry().setMyModelCancelCloseAction(2);
            break;
        case AlertButton::Cancel:
            break;
    }
}

void AWMyModelSaveFailed(QWidget* window) {
    Alert box = alert(AlertIcon::Stop, QStringLiteral("Your changes could not be saved."),
                      QStringLiteral("Vellotrix could not write your My Models collection. "
                                     "Your changes are still in the window."));
    box.sheetWindow = window;
    ask(box);
}

void AWMyModelDelete(QWidget* window) {
    Alert box = alert(AlertIcon::Stop, QStringLiteral("Are you sure you want to delete this item?"),
                      QStringLiteral("The selected item will be deleted immediately. You "
                                     "can\u2019t undo this action."));
    const qint64 pending =
        VXUserData::DeleteSelectedUUIDs ? VXUserData::DeleteSelectedUUIDs->count() : 0;
    if (pending > 1) {
        box.message = QStringLiteral("Are you sure you want to delete these items?");
        box.explanation = QStringLiteral("The ") + QString::number(pending) +
                          QStringLiteral(
                              " selected items will be deleted immediately. You "
                              "can\u2019t undo this action.");
    }
    box.actionCaption = QStringLiteral("Delete");
    box.hasCancel = true;
    box.defaultButton = AlertButton::Cancel;
    box.sheetWindow = window;
    if (ask(box) == AlertButton::Action) {
        seams::registry().deletePendingMyModels();
    }
}

void AWEmptySpecField() {
    advise(QStringLiteral("Empty specification field."),
           QStringLiteral("At least one of the conditions has an empty specification field. "
                          "Please fill in the field or remove the condition."));
}

void AWFileNotFound() {
    report(QStringLiteral("The selected file or folder cannot be found."),
           QStringLiteral("If you have moved the file or folder from its original location, "
                          "you will need to re-add it to the list."));
}

void AWLinkNotOpened(const QString& address) {
    report(QStringLiteral("The link “%1” cannot be opened.").arg(address.trimmed()),
           QStringLiteral("No program on this computer opens addresses of this kind. Check "
                          "the address, or install a program for it, then try again."));
}

void AWiCloudDriveReminder() {
    Alert box = alert(AlertIcon::Note,
                      QStringLiteral("Vellotrix is currently storing My Models on your Mac."),
                      QStringLiteral("Enable iCloud Drive support in Settings to access them on "
                                     "your other Mac computers."));
    box.actionCaption = QStringLiteral("Open Settings");
    box.alternateCaption = QStringLiteral("More Information");
    box.hasCancel = true;
    switch (ask(box)) {
        case AlertButton::Action:
            seams::registry().Preferences();
            break;
        case AlertButton::Alternate:
            shell::openWebAddress(QUrl(QString::fromUtf8(build_settings::kICloudDriveHelpUrl)));
            break;
        case AlertButton::Cancel:
            break;
    }
}

void AWiCloudNotAvailableError() {
    report(QStringLiteral("iCloud Drive is not available."),
           QStringLiteral("Please turn on iCloud Drive in System Settings. Vellotrix will store "
                          "My Models on your Mac. You can re-enable iCloud Drive support in "
                          "Settings."));
}

void AWMMEntryNotFound() {
    report(QStringLiteral("Vellotrix could not revert the changes as the item cannot be found."),
           QStringLiteral("The item may have been deleted. Please save your changes if you wish "
                          "to keep the item."));
}

void AWiCloudFolderNotAvailable() {
    report(QStringLiteral("The file can't be found."),
           QStringLiteral("The folder or container containing Vellotrix's iCloud Drive data "
                          "cannot be found. Vellotrix will store My Models on your Mac."));
}

void AWUnreadableFile(const QString& file, const QString& setAsideAs) {
    Alert box = alert(AlertIcon::Caution,
                      QStringLiteral("“%1” could not be read.").arg(QFileInfo(file).fileName()),
                      QStringLiteral("It was set aside as “%1”. Vellotrix goes on without it.")
                          .arg(QFileInfo(setAsideAs).fileName()));
    ask(box);
}

void AWExportFailed(const QString& file) {
    report(QStringLiteral("“%1” could not be saved.").arg(QFileInfo(file).fileName()),
           QStringLiteral("Check that the folder exists and that you may write to it, then "
                          "export again. An earlier file of that name is unchanged."));
}

}  // namespace AlertDialogs

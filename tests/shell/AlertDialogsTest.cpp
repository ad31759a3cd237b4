#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <functional>

#include "BuildSettings.h"
#include "QtPrinters.h"
#include "kit/ScriptedPrompts.h"
#include "mymodels/VXUserData.h"
#include "platform/DesktopServices.h"
#include "seams/Seams.h"
#include "shell/AlertDialogs.h"
#include "shell/QuitApplication.h"
#include "store/Preferences.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

using kit::AlertButton;
using kit::AlertIcon;

namespace {

class AlertDialogsTest : public testing::Test {
  protected:
    void SetUp() override {
        shell::setQuitHandler([this] { ++quits_; });
        prefs_ = std::make_unique<plist>(
            QDir(test::TestEnvironment::temporaryFolder()).filePath("prefs.plist"));
        store::preferences().open(prefs_.get());
        seams::Registry& answers = seams::registry();
        answers.setMyModelCancelCloseAction = [this](int action) {
            done_ << QStringLiteral("close action %1").arg(action);
        };
        answers.deletePendingMyModels = [this] { done_ << "delete"; };
        answers.Preferences = [this] { done_ << "settings"; };
        platform::DesktopServices::setOpener([this](const QUrl& address) {
            done_ << address.toString();
            return true;
        });
    }

    void TearDown() override {
        seams::clearAllSeams();
        VXUserData::DeleteSelectedUUIDs.reset();
        platform::DesktopServices::setOpener({});
        store::preferences().open(nullptr);
        shell::setQuitHandler({});
    }

    kit::ScriptedPrompts prompts_{
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
    std::unique_ptr<plist> prefs_;
    QStringList done_;
    int quits_ = 0;
};

struct Expected {
    const char* function;
    std::function<void()> show;
    AlertIcon icon;
    QString message;
    QString explanation;
    QString action;
    QString alternate;  // empty: not shown
    bool cancel;
    QString cancelCaption;  // empty: the standard caption
};

TEST_F(AlertDialogsTest, EveryAlertShowsItsTextsIconAndButtons) {
    const Expected alerts[] = {
        {"AWFileAlert", AlertDialogs::AWFileAlert, AlertIcon::Stop,
         "Vellotrix is missing some required files.",
         "Please replace any files you may have moved or reinstall Vellotrix.", "Quit", "", false,
         ""},
        {"AWMinimumRequirements", AlertDialogs::AWMinimumRequirements, AlertIcon::Stop,
         "Vellotrix requires macOS 11 Big Sur or later.", "Please upgrade your system software.",
         "Quit", "", false, ""},
        {"AWMultipleThisMac", AlertDialogs::AWMultipleThisMac, AlertIcon::Note,
         "Vellotrix has found more than one model with your Model Identifier.",
         "You may need to compare other specifications from these models with the "
         "specifications from your system profile to identify your Mac.",
         "OK", "", true, "Open System Information"},
        {"AWImportError", AlertDialogs::AWImportError, AlertIcon::Stop,
         "The selected file could not be imported.",
         "The file is in an unrecognized format. You can import files created by Vellotrix "
         "version 6.0 and later, System Information version 10.5.7 and later, or Apple Remote "
         "Desktop version 3.4 and later.",
         "OK", "", false, ""},
        {"AWCompareCategoryError", AlertDialogs::AWCompareCategoryError, AlertIcon::Note,
         "Models can only be compared against other models of the same category.",
         "For example an iPhone cannot be compared against a Macintosh.", "OK", "", false, ""},
        {"AWCompareCountError", AlertDialogs::AWCompareCountError, AlertIcon::Note,
         "More than one model must be selected to use Compare.", "Please select additional models.",
         "OK", "", false, ""},
        {"AWEmptySpecField", AlertDialogs::AWEmptySpecField, AlertIcon::Note,
         "Empty specification field.",
         "At least one of the conditions has an empty specification field. Please fill in the "
         "field or remove the condition.",
         "OK", "", false, ""},
        {"AWFileNotFound", AlertDialogs::AWFileNotFound, AlertIcon::Stop,
         "The selected file or folder cannot be found.",
         "If you have moved the file or folder from its original location, you will need to "
         "re-add it to the list.",
         "OK", "", false, ""},
        {"AWiCloudDriveReminder", AlertDialogs::AWiCloudDriveReminder, AlertIcon::Note,
         "Vellotrix is currently storing My Models on your Mac.",
         "Enable iCloud Drive support in Settings to access them on your other Mac computers.",
         "Open Settings", "More Information", true, ""},
        {"AWiCloudNotAvailableError", AlertDialogs::AWiCloudNotAvailableError, AlertIcon::Stop,
         "iCloud Drive is not available.",
         "Please turn on iCloud Drive in System Settings. Vellotrix will store My Models on "
         "your Mac. You can re-enable iCloud Drive support in Settings.",
         "OK", "", false, ""},
        {"AWMMEntryNotFound", AlertDialogs::AWMMEntryNotFound, AlertIcon::Stop,
         "Vellotrix could not revert the changes as the item cannot be found.",
         "The item may have been deleted. Please save your changes if you wish to keep the "
         "item.",
         "OK", "", false, ""},
        {"AWiCloudFolderNotAvailable", AlertDialogs::AWiCloudFolderNotAvailable, AlertIcon::Stop,
         "The file can't be found.",
         "The folder or container containing Vellotrix's iCloud Drive data cannot be found. "
         "Vellotrix will store My Models on your Mac.",
         "OK", "", false, ""},
        {"AWMyModelSaveChanges", [] { AlertDialogs::AWMyModelSaveChanges(nullptr); },
         AlertIcon::Caution,
         "You have made changes to this item. Would you like to save your changes?",
         "If you don't save, your changes will be lost. ", "Save", "Don't Save", true, ""},
        {"AWMyModelDelete", [] { AlertDialogs::AWMyModelDelete(nullptr); }, AlertIcon::Stop,
         "Are you sure you want to delete this item?",
         QString::fromUtf8("The selected item will be deleted immediately. You can\u2019t "
                           "undo this action."),
         "Delete", "", true, ""},
    };
    for (const Expected& e : alerts) {
        SCOPED_TRACE(e.function);
        prompts_.answerAlert(AlertButton::Cancel);
        const std::size_t before = prompts_.alerts().size();
        e.show();
        ASSERT_EQ(prompts_.alerts().size(), before + 1);
        const kit::Alert& shown = prompts_.alerts().back();
        EXPECT_EQ(shown.icon, e.icon);
        EXPECT_EQ(shown.message, e.message);
        EXPECT_EQ(shown.explanation, e.explanation);
        EXPECT_EQ(shown.actionCaption, e.action);
        EXPECT_EQ(shown.alternateCaption, e.alternate);
        EXPECT_EQ(shown.hasCancel, e.cancel);
        EXPECT_EQ(shown.cancelCaption, e.cancelCaption);
        EXPECT_EQ(shown.sheetWindow, nullptr);
    }
}

TEST_F(AlertDialogsTest, TheTwoQuitAlertsEndTheProgram) {
    prompts_.answerAlert(AlertButton::Action);
    AlertDialogs::AWFileAlert();
    EXPECT_EQ(quits_, 1);
    prompts_.answerAlert(AlertButton::Action);
    AlertDialogs::AWMinimumRequirements();
    EXPECT_EQ(quits_, 2);
    EXPECT_EQ(prompts_.alerts().back().defaultButton, AlertButton::Action);
}

TEST_F(AlertDialogsTest, SeveralModelsForThisMacAreReportedOnceWhateverTheAnswer) {
    prompts_.answerAlert(AlertButton::Action);
    AlertDialogs::AWMultipleThisMac();
    EXPECT_FALSE(prefs_->root()->GetBoolean("MultipleFindMyMac", true));
    EXPECT_TRUE(done_.isEmpty());

    prefs_->root()->SetBoolean("MultipleFindMyMac", true);
    prompts_.answerAlert(AlertButton::Cancel);
    AlertDialogs::AWMultipleThisMac();
    EXPECT_FALSE(prefs_->root()->GetBoolean("MultipleFindMyMac", true));
}

TEST_F(AlertDialogsTest, SaveChangesIsASheetWhoseAnswerTellsTheEditorWhatToDo) {
    QWidget editor;
    const struct {
        AlertButton answer;
        QStringList done;
    } cases[] = {
        {AlertButton::Action, {"close action 1"}},
        {AlertButton::Alternate, {"close action 2"}},
        {AlertButton::Cancel, {}},
    };
    for (const auto& c : cases) {
        done_.clear();
        prompts_.answerAlert(c.answer);
        AlertDialogs::AWMyModelSaveChanges(&editor);
        EXPECT_EQ(done_, c.done);
        EXPECT_EQ(prompts_.alerts().back().sheetWindow, &editor);
        EXPECT_EQ(prompts_.alerts().back().defaultButton, AlertButton::Action);
    }
}

TEST_F(AlertDialogsTest, DeleteConfirmationCountsThePendingEntriesAndDefaultsToCancel) {
    QWidget mainWindow;
    const QString one = "Are you sure you want to delete this item?";
    const QString several = "Are you sure you want to delete these items?";
    const struct {
        std::optional<int> pending;
        QString message;
        QString explanation;
    } cases[] = {
        {std::nullopt, one,
         QString::fromUtf8("The selected item will be deleted immediately. You can\u2019t undo "
                           "this action.")},
        {0, one,
         QString::fromUtf8("The selected item will be deleted immediately. You can\u2019t undo "
                           "this action.")},
        {1, one,
         QString::fromUtf8("The selected item will be deleted immediately. You can\u2019t undo "
                           "this action.")},
        {2, several,
         QString::fromUtf8("The 2 selected items will be deleted immediately. You can\u2019t "
                           "undo this action.")},
        {12, several,
         QString::fromUtf8("The 12 selected items will be deleted immediately. You can\u2019t "
                           "undo this action.")},
    };
    for (const auto& c : cases) {
        VXUserData::DeleteSelectedUUIDs.reset();
        if (c.pending) {
            VXUserData::DeleteSelectedUUIDs = std::make_unique<plistDict>();
            for (int i = 0; i < *c.pending; ++i) {
                VXUserData::DeleteSelectedUUIDs->SetBoolean(QStringLiteral("uuid-%1").arg(i), true);
            }
        }
        prompts_.answerAlert(AlertButton::Cancel);
        AlertDialogs::AWMyModelDelete(&mainWindow);
        const kit::Alert& shown = prompts_.alerts().back();
        EXPECT_EQ(shown.message, c.message);
        EXPECT_EQ(shown.explanation, c.explanation);
        EXPECT_EQ(shown.defaultButton, AlertButton::Cancel);
        EXPECT_EQ(shown.sheetWindow, &mainWindow);
    }
    EXPECT_TRUE(done_.isEmpty());

    prompts_.answerAlert(AlertButton::Action);
    AlertDialogs::AWMyModelDelete(&mainWindow);
    EXPECT_EQ(done_, QStringList({"delete"}));
}

TEST_F(AlertDialogsTest, TheICloudDriveReminderOpensSettingsOrTheHelpPage) {
    const struct {
        AlertButton answer;
        QStringList done;
    } cases[] = {
        {AlertButton::Action, {"settings"}},
        {AlertButton::Alternate, {QString::fromUtf8(build_settings::kICloudDriveHelpUrl)}},
        {AlertButton::Cancel, {}},
    };
    for (const auto& c : cases) {
        done_.clear();
        prompts_.answerAlert(c.answer);
        AlertDialogs::AWiCloudDriveReminder();
        EXPECT_EQ(done_, c.done);
        EXPECT_EQ(prompts_.alerts().back().defaultButton, AlertButton::Action);
    }
}

TEST_F(AlertDialogsTest, MoreInformationSaysWhenNoProgramOpensThePage) {
    platform::DesktopServices::setOpener([](const QUrl&) { return false; });
    prompts_.answerAlert(AlertButton::Alternate);
    prompts_.answerAlert(AlertButton::Action);

    AlertDialogs::AWiCloudDriveReminder();

    ASSERT_EQ(prompts_.alerts().size(), 2u);
    EXPECT_EQ(prompts_.alerts()[1].message,
              QString("The link “%1” cannot be opened.")
                  .arg(QString::fromUtf8(build_settings::kICloudDriveHelpUrl)));
    EXPECT_EQ(prompts_.alerts()[1].icon, AlertIcon::Stop);
}

}  // namespace

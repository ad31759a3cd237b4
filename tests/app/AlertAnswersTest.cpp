#include <gtest/gtest.h>

#include "app/AppCoreFixture.h"
#include "mymodels/VXUserData.h"
#include "settings/Preferences.h"
#include "shell/AlertDialogs.h"
#include "store/plistDict.h"
#include "support/EmptyDocument.h"

namespace {

using kit::AlertButton;

// The alerts' answers reach the application core once start-up has connected them.
class AlertAnswersTest : public test::AppCoreTest {
  protected:
    void SetUp() override {
        AppCoreTest::SetUp();
        connectProgram();
    }
    void TearDown() override {
        VXUserData::DeleteSelectedUUIDs.reset();
        AppCoreTest::TearDown();
    }
};

TEST_F(AlertAnswersTest, TheSaveChangesAnswerTellsTheEditorWhatToDoOnClosing) {
    const std::pair<AlertButton, int> cases[] = {
        {AlertButton::Action, 1}, {AlertButton::Alternate, 2}, {AlertButton::Cancel, 2}};
    QWidget editor;
    for (const auto& [answer, closeAction] : cases) {
        prompts_.answerAlert(answer);
        AlertDialogs::AWMyModelSaveChanges(&editor);
        EXPECT_EQ(app().MyModelCancelCloseAction, closeAction);
    }
}

TEST_F(AlertAnswersTest, TheDeleteConfirmationCountsTheMarkedEntries) {
    VXUserData::DeleteSelectedUUIDs = std::make_unique<plistDict>();
    for (const char* uuid : {"A1", "B2", "C3"}) {
        VXUserData::DeleteSelectedUUIDs->SetBoolean(uuid, true);
    }
    prompts_.answerAlert(AlertButton::Cancel);

    AlertDialogs::AWMyModelDelete(nullptr);

    EXPECT_EQ(prompts_.alerts().back().explanation,
              "The 3 selected items will be deleted immediately. You can\u2019t undo this action.");
}

TEST_F(AlertAnswersTest, TheICloudDriveReminderOpensTheSettingsWindow) {
    app().prefs = test::emptyDocument("prefs.plist");
    prompts_.answerAlert(AlertButton::Action);

    AlertDialogs::AWiCloudDriveReminder();

    ASSERT_NE(Preferences::ExistingInstance(), nullptr);
    Preferences::ExistingInstance()->close();
    app().prefs.reset();
}

}  // namespace

/*
 * Tests the feedback window from opening to sending, together with the function that builds the
 * mail URL. The fixture replaces the desktop's URL opener by one that records the URL and answers
 * with mailClient_, so no mail program starts and a missing one can be imitated. Windows are
 * opened through App, as the application does it, and a closed window is gone only after its
 * deferred delete has been delivered. Places are kept in the preferences under WindowLocations,
 * which lets a test close a window and look at what it left behind.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardItemModel>
#include <QTest>

#include "BuildSettings.h"
#include "DialogsFixture.h"
#include "app/Application.h"
#include "dialogs/FeedbackMail.h"
#include "dialogs/FeedbackWindow.h"
#include "platform/DesktopServices.h"
#include "shell/QtPrinters.h"
#include "store/plist.h"

namespace test {
namespace {

class FeedbackWindowTest : public DialogsTest {
  protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // The opener captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed. Its return value tells the window whether the mail could be handed over.
        platform::DesktopServices::setOpener([this](const QUrl& url) {
            mailed_ << url;
            return mailClient_;
        });
    }
    void TearDown() override {
        platform::DesktopServices::setOpener({});
        DialogsTest::TearDown();
    }

    // App.OpenCorrectionWindow, as Provide Feedback calls it.
    FeedbackWindow* provideFeedback(const QString& model = {}) {
        App().OpenCorrectionWindow(model);
        return FeedbackWindow::ExistingInstance();
    }

    QList<QUrl> mailed_;
    bool mailClient_ = true;
};

TEST(FeedbackMail, SubjectAndBodyAreEncodedSoNoCharacterEndsOrChangesAnItem) {
    // The text contains the characters that have a meaning in a mailto query. "A&B=C #1+2 50%"
    // must become "A%26B%3DC%20%231%2B2%2050%25", and both "\n" and "\r\n" must become "%0D%0A".
    // The "subject=x&body=y" in the second line must stay part of the body.
    const QUrl url =
        dialogs::FeedbackMailUrl("corrections@vellotrix.org", "Bug report A&B=C #1+2 50%",
                                 "line 1\nline 2\r\nsubject=x&body=y");
    // The fully encoded form is compared because other forms decode some of the escapes and would
    // hide a difference.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "mailto:corrections@vellotrix.org"
              "?subject=Bug%20report%20A%26B%3DC%20%231%2B2%2050%25"
              "&body=line%201%0D%0Aline%202%0D%0Asubject%3Dx%26body%3Dy");
}

TEST_F(FeedbackWindowTest, PreviewHandsTheMessageToTheMailClientAndCloses) {
    QPointer<FeedbackWindow> window = provideFeedback();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->typem->currentText(), "Database correction");
    QTest::keyClicks(window->info, "Wrong date");

    QTest::mouseClick(window->fwdbutton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(mailed_.size(), 1);
    // The subject is the type, a space and the model. No model was given, so the space remains at
    // the end.
    EXPECT_EQ(mailed_[0], dialogs::FeedbackMailUrl(build_settings::kFeedbackAddress,
                                                   "Database correction ", "Wrong date"));
    EXPECT_TRUE(window.isNull());
}

TEST_F(FeedbackWindowTest, WithoutAMailClientTheWindowStaysAndTheMessageIsOnTheClipboard) {
    mailClient_ = false;
    FeedbackWindow* window = provideFeedback("iMac");
    window->typem->setCurrentIndex(1);
    QTest::keyClicks(window->info, "Crash");
    // The answer is queued before the key press, because the alert comes up while that key is
    // being handled.
    prompts_.answerAlert(kit::AlertButton::Action);

    QTest::keyClick(window, Qt::Key_Return);

    // The window must survive a failed hand-over, so that the comments are not lost. The clipboard
    // holds the same message as plain text with its address and subject.
    EXPECT_EQ(FeedbackWindow::ExistingInstance(), window);
    ASSERT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_EQ(prompts_.alerts()[0].message, "Your mail program could not be opened.");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("To: %1\nSubject: Bug report iMac\n\nCrash")
                  .arg(build_settings::kFeedbackAddress));
}

TEST_F(FeedbackWindowTest, ProvideFeedbackAgainReplacesTheModelAndKeepsTypeAndComments) {
    addModels("iMacs", {"iMac G3"});
    FeedbackWindow* window = provideFeedback("iMac G3");
    EXPECT_EQ(window->EditField1->text(), "iMac G3");
    window->typem->setCurrentIndex(2);
    window->info->setPlainText("More memory");

    // The second request returns the same window. "Mac Pro" is not among the models added here,
    // and the field takes it all the same.
    EXPECT_EQ(provideFeedback("Mac Pro"), window);
    EXPECT_EQ(window->EditField1->text(), "Mac Pro");
    EXPECT_EQ(window->typem->currentText(), "Feature request");
    EXPECT_EQ(window->info->toPlainText(), "More memory");
}

TEST_F(FeedbackWindowTest, PlacementDefaultsFollowTheMainWindow) {
    FeedbackWindow* alone = provideFeedback();
    EXPECT_EQ(alone->contentGeometry().topLeft(), QPoint(150, 150));
    // The arguments are left, then top. Closing the window stores this place, and the next window
    // opens there instead of at the default of 150, 150.
    alone->moveContentTo(400, 300);
    closeAllWindows();
    EXPECT_EQ(provideFeedback()->contentGeometry().topLeft(), QPoint(400, 300));
    closeAllWindows();

    // Without a stored place the next window asks for a default again, this time with a main
    // window present.
    prefsRoot()->child("WindowLocations")->Remove("Feedback");
    auto* main = new kit::Window;
    main->setWindowTitle("Vellotrix");
    // Left and top differ on purpose. The stored Left is expected to equal the top, 120, and not
    // the left edge, 100; equal numbers could not show this.
    main->moveContentTo(100, 120);
    main->show();
    provideFeedback();
    // The location service stores the first request's default, the main window's top,
    // for both edges.
    plistDict* place = prefsRoot()->child("WindowLocations")->child("Feedback");
    EXPECT_EQ(place->GetInteger("Top"), main->contentTop());
    EXPECT_EQ(place->GetInteger("Left"), main->contentTop());
}

TEST_F(FeedbackWindowTest, FieldsStopAtTheirLimitsAndTheSeparatorCannotBeChosen) {
    FeedbackWindow* window = provideFeedback();
    // The limit also holds for text set by code: 800 characters are cut to 750. The model field is
    // tested by typing, where 210 keys leave 200 characters.
    window->info->setPlainText(QString(800, u'x'));
    EXPECT_EQ(window->info->toPlainText().size(), 750);
    QTest::keyClicks(window->EditField1, QString(210, u'y'));
    EXPECT_EQ(window->EditField1->text().size(), 200);

    const auto* rows = qobject_cast<QStandardItemModel*>(window->typem->model());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(window->typem->count(), 6);
    // The separator takes up row 4 and counts as one of the six rows, so "Other" has index 5. Code
    // that chooses a type by index must allow for it.
    EXPECT_FALSE(rows->item(4)->isEnabled());
    EXPECT_EQ(window->typem->itemText(5), "Other");
}

TEST_F(FeedbackWindowTest, EscapeClosesWithoutSendingAndRemembersThePlace) {
    QPointer<FeedbackWindow> window = provideFeedback();
    window->moveContentTo(321, 234);
    // The key goes to a text field and not to the window, so this also shows that the field does
    // not keep Escape to itself.
    QTest::keyClick(window->EditField1, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(mailed_.isEmpty());
    plistDict* place = prefsRoot()->child("WindowLocations")->child("Feedback");
    EXPECT_EQ(place->GetInteger("Top"), 234);
    EXPECT_EQ(place->GetInteger("Left"), 321);
}

}  // namespace
}  // namespace test

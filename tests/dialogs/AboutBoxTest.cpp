/*
 * Tests the two about boxes and the ways to get from one to the other: the menu action, a click on
 * the icon, and the Option key that changes what both do. The boxes are single instances, so the
 * tests use ExistingInstance to see which one is there without creating it. Closing a box deletes
 * it through a deferred delete, so the tests deliver that event before they look at their guarded
 * pointers.
 */
#include <QPointer>
#include <QTest>

#include "DialogsFixture.h"
#include "app/Application.h"
#include "dialogs/AboutBox.h"
#include "dialogs/AboutBox2.h"
#include "shell/QtPrinters.h"

namespace test {
namespace {

class AboutBoxTest : public DialogsTest {
  protected:
    void SetUp() override { DialogsTest::SetUp(); }
    // The key must be released first, because the base class deletes the window that receives the
    // key events. Otherwise Option would still count as held in the next test.
    void TearDown() override {
        releaseOption();
        DialogsTest::TearDown();
    }

    // The key press goes to a native window handle, which a widget has only once it has been
    // shown; that is why a window of the test's own is opened here. front_ becomes null when that
    // window is deleted, and releaseOption then does nothing.
    void holdOption() {
        front_ = new kit::Window;
        front_->show();
        QTest::keyPress(front_->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    }
    void releaseOption() {
        if (front_) {
            QTest::keyRelease(front_->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        }
    }

    QPointer<kit::Window> front_;
};

TEST_F(AboutBoxTest, OptionChoosesTheEditionsBoxAndAgainBringsTheSameBoxForward) {
    App()._AppleAbout_Action();
    AboutBox* box = AboutBox::ExistingInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(AboutBox2::ExistingInstance(), nullptr);
    // This click switches the text to the build. Finding the build text still there after the
    // second menu action shows that the box was kept and not reset.
    QTest::mouseClick(box->version2, Qt::LeftButton);

    App()._AppleAbout_Action();
    EXPECT_EQ(AboutBox::ExistingInstance(), box);
    EXPECT_EQ(box->version2->text(), AboutBox::BuildText());

    holdOption();
    App()._AppleAbout_Action();
    ASSERT_NE(AboutBox2::ExistingInstance(), nullptr);
    EXPECT_TRUE(AboutBox2::ExistingInstance()->isVisible());
}

TEST_F(AboutBoxTest, EachClickOnTheVersionSwitchesBetweenVersionAndBuild) {
    AboutBox* box = AboutBox::Instance();
    box->show();
    // The list begins with the text before any click, so three clicks give four entries: version,
    // build, version, build.
    QStringList shown{box->version2->text()};
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(box->version2, Qt::LeftButton);
        shown << box->version2->text();
    }
    const QString version = AboutBox::VersionText();
    const QString build = AboutBox::BuildText();
    EXPECT_EQ(shown, QStringList({version, build, version, build}));
    EXPECT_TRUE(version.startsWith("Version "));
    EXPECT_TRUE(build.startsWith("Build "));
}

TEST_F(AboutBoxTest, AnOptionClickOnTheIconReplacesTheBoxByTheEditionsBox) {
    QPointer<AboutBox> box = AboutBox::Instance();
    box->show();
    QTest::mouseClick(box->Canvas1, Qt::LeftButton);
    // Delivering deferred deletes after the plain click as well makes the next check meaningful: a
    // box that had wrongly closed would be gone by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(box.isNull());
    EXPECT_EQ(AboutBox2::ExistingInstance(), nullptr);

    holdOption();
    // The modifier is passed with the click as well as held on the keyboard, so the event and the
    // key state agree.
    QTest::mouseClick(box->Canvas1, Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    ASSERT_NE(AboutBox2::ExistingInstance(), nullptr);
    EXPECT_TRUE(AboutBox2::ExistingInstance()->isVisible());
}

TEST_F(AboutBoxTest, EscapeAndCloseWindowCloseEitherBoxAndANewOneStartsWithTheVersion) {
    QPointer<AboutBox> box = AboutBox::Instance();
    box->show();
    QTest::mouseClick(box->version2, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    // The closed box was showing the build. Instance creates a new box here, and that one must
    // begin with the version again.
    EXPECT_EQ(AboutBox::Instance()->version2->text(), AboutBox::VersionText());

    QPointer<AboutBox2> second = AboutBox2::Instance();
    second->show();
    EXPECT_TRUE(second->_FileClose_Action());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

TEST_F(AboutBoxTest, TheBoxesHaveTheirSizesAndShowTheirPictures) {
    AboutBox* box = AboutBox::Instance();
    AboutBox2* second = AboutBox2::Instance();
    EXPECT_EQ(box->contentSize(), QSize(600, 340));
    EXPECT_EQ(second->contentSize(), QSize(280, 316));
    EXPECT_TRUE(box->windowTitle().isEmpty());
    EXPECT_FALSE(box->grab().isNull());
    EXPECT_TRUE(second->name->text().startsWith("Vellotrix 1 "));
    EXPECT_TRUE(second->name->text().contains("Nebulith"));
}

}  // namespace
}  // namespace test

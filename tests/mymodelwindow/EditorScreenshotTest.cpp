// An editor of a stored entry on the real display, light and dark, saved for a look by eye.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "EditorFixture.h"
#include "app/Application.h"
#include "kit/PagePanel.h"
#include "kit/PopupMenu.h"
#include "kit/ScrollingPage.h"
#include "kit/SegmentedControl.h"
#include "mymodelwindow/NSToolbarMM.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

namespace {

// The picture of the window, in the screen's pixels. The probe lies near the top of the page
// panel, which shows also when the page scrolls on a short screen.
bool isDark(const QImage& picture, const MyModelWindow* window) {
    const qreal scale = qreal(picture.width()) / window->width();
    const QPoint inPanel = window->PagePanel1->mapTo(window, QPoint(40, 40));
    return picture.pixelColor((QPointF(inPanel) * scale).toPoint()).lightness() < 128;
}

class EditorScreenshotTest : public test::EditorTest {
  protected:
    void TearDown() override {
        useAppearance("Light");
        EditorTest::TearDown();
    }

    void useAppearance(const char* style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    // Grabs until the page panel shows the appearance, so a slow first paint on a busy
    // machine is waited for.
    static QImage shoot(MyModelWindow* window, const QString& name, bool dark) {
        QImage picture;
        const auto painted = [&] {
            picture = window->screen()->grabWindow(window->winId()).toImage();
            return !picture.isNull() && isDark(picture, window) == dark;
        };
        EXPECT_TRUE(QTest::qWaitFor(painted, 5000)) << qPrintable(name);
        test::keepAndCheck(window, picture, name);
        return picture;
    }
};

TEST_F(EditorScreenshotTest, AStoredEntryInTheLightAndTheDarkAppearance) {
    addEntry({{"UUID", "E1"},
              {"ModelUUID", kIMac},
              {"Description", "Office iMac"},
              {"SerialNumber", "C02XK1ABCDEF"},
              {"ModelColor", "blue"},
              {"StorageCapacity", "s512"},
              {"MemoryCapacity", "r16"},
              {"DeviceCondition", "MINT-ID"}});
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        MyModelWindow* window = open(0);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const bool dark = QString(style) == "Dark";
        const QImage picture =
            shoot(window, QStringLiteral("mymodelwindow-%1").arg(style).toLower(), dark);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(isDark(picture, window), dark) << style;
        EXPECT_EQ(window->storageMenu->RowText(window->storageMenu->SelectedRowIndex()),
                  "Name of s512");
        window->close();
        settle();
    }
}

// The Tracking page's Comments area stands out from the panel around it in both appearances.
TEST_F(EditorScreenshotTest, TheCommentsAreaIsSeenInTheLightAndTheDarkAppearance) {
    addEntry({{"UUID", "E1"}, {"ModelUUID", kIMac}, {"Description", "Office iMac"}});
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        MyModelWindow* window = open(0);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window->MacControl->findChildren<QAbstractButton*>().at(3),
                          Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->comments->isVisible(); }));
        // Its border or its inside against the panel just left of it, as the panel paints them.
        const auto contrast = [&] {
            QWidget* panel = window->comments->parentWidget();
            const QImage picture = panel->grab().toImage();
            const qreal scale = qreal(picture.width()) / panel->width();
            const auto lightness = [&](const QPoint& inComments) {
                const QPoint at = window->comments->mapTo(panel, inComments);
                return picture.pixelColor((QPointF(at) * scale).toPoint()).lightness();
            };
            int most = 0;
            for (int x = -5; x <= 40; ++x) {
                most =
                    std::max(most, std::abs(lightness(QPoint(x, 40)) - lightness(QPoint(-6, 40))));
            }
            return most;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return contrast() >= 12; }, 2000))
            << style << ": " << contrast();
        window->close();
        settle();
    }
}

// The toolbar's Archive toggle drawn on, and a colour label beside its name.
TEST_F(EditorScreenshotTest, AnArchivedEntryWithALabelInTheLightAndTheDarkAppearance) {
    App().resources = std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/v.db");
    if (App().menuBar().members("ColorLabelMenu").size() <= 1) {
        App().LoadLabelMenu();
    }
    addEntry({{"UUID", "E1"}, {"ModelUUID", kWatch}, {"Description", "Archived Watch"}})
        ->SetBoolean("IsArchived", true);
    App().resources->root()->child("ModelData")->child("E1")->SetInteger("ColorLabel", 3);
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        MyModelWindow* window = open(0);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QImage picture =
            shoot(window, QStringLiteral("mymodelwindow-archived-%1").arg(style).toLower(),
                  QString(style) == "Dark");
        ASSERT_FALSE(picture.isNull());
        NSToolbarMM* toolbar = window->MainToolbar;
        EXPECT_TRUE(toolbar->isVisible());
        EXPECT_TRUE(toolbar->BtArchive->isChecked());
        const QPoint button = toolbar->BtArchive->mapTo(window, QPoint(0, 0));
        EXPECT_GT(button.x(), window->width() - 80) << "at the right end";
        EXPECT_LT(button.y(), window->contentsRect().top()) << "above the form";
        EXPECT_EQ(window->labelName->text(), "Red");
        window->close();
        settle();
    }
    App().resources.reset();
}

// Whether the whole control shows in the view of the window's scrolling page.
bool shownInView(const MyModelWindow* window, const QWidget* control) {
    const QWidget* view = window->scrollingPage()->viewport();
    return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size()));
}

// The test screen is short at a scale factor of 2: the editor then fits it and its page
// scrolls, also to the field Tab moves to. Where the screen has room nothing scrolls.
TEST_F(EditorScreenshotTest, TheEditorFitsTheScreenAndScrollsToTheFieldTabReaches) {
    addEntry({{"UUID", "E1"}, {"ModelUUID", kIMac}, {"Description", "Office iMac"}});
    MyModelWindow* window = open(0);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QRect available = window->screen()->availableGeometry();
    const int decoration = test::frameOnScreen(window).height() - window->height();
    const bool shortScreen = window->contentsRect().top() + 600 + decoration > available.height();
    const QScrollBar* verticalBar = window->scrollingPage()->verticalScrollBar();

    EXPECT_TRUE(available.contains(test::frameOnScreen(window)));
    EXPECT_EQ(verticalBar->isVisible(), shortScreen);
    EXPECT_FALSE(window->scrollingPage()->horizontalScrollBar()->isVisible());
    if (!shortScreen) {
        EXPECT_EQ(window->contentSize(), QSize(515, 600));
        EXPECT_EQ(window->scrollingPage()->viewport()->size(), QSize(515, 600));
        return;
    }
    QTest::mouseClick(window->MacControl->findChildren<QAbstractButton*>().at(2), Qt::LeftButton);
    ASSERT_EQ(window->PagePanel1->currentIndex(), 2);
    EXPECT_FALSE(shownInView(window, window->imei)) << "the Network page's last field";
    window->bluetooth->setFocus();
    QTest::keyClick(window->bluetooth, Qt::Key_Tab);
    EXPECT_TRUE(window->imei->hasFocus());
    EXPECT_TRUE(test::waitUntil([&] { return shownInView(window, window->imei); }));
    EXPECT_GT(verticalBar->value(), 0);
}

}  // namespace

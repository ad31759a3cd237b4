#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "MainWindowFixture.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using test::MainWindowTest;

// The window rectangle of a control: its place in the window's coordinates and its size.
// In the window's content coordinates: the menu band above the content is left out.
QRect windowRect(const QWidget* control, const QWidget* window) {
    return QRect(control->mapTo(window, QPoint(0, 0)) - window->contentsRect().topLeft(),
                 control->size());
}

struct ControlPlace {
    const char* name;
    const char* parent;  // a control's name, or "window"
    int page;            // the parent panel's page, -1 when the parent is not a panel
    QRect rect;
    bool visible;
};

const ControlPlace kControls[] = {
    {"SidebarBackground", "window", -1, {0, 0, 220, 515}, true},
    {"CategoriesPanel", "SidebarBackground", -1, {0, 52, 220, 465}, true},
    {"mmlist", "CategoriesPanel", 1, {0, 52, 220, 464}, true},
    {"clist", "CategoriesPanel", 0, {0, 52, 220, 464}, true},
    {"ModelBar", "window", -1, {220, 52, 483, 43}, true},
    {"categorytext", "ModelBar", -1, {229, 56, 433, 35}, true},
    {"iCloudProgressWheel", "ModelBar", -1, {675, 65, 16, 16}, false},
    {"SearchCache", "window", -1, {-40, 0, 28, 41}, false},
    {"mdlist", "window", -1, {-65, 130, 45, 43}, false},
    {"PushButton1", "window", -1, {-92, -79, 80, 20}, false},
    {"ModelsPanel", "window", -1, {220, 95, 484, 388}, true},
    {"mlist", "ModelsPanel", 0, {220, 95, 484, 388}, true},
    {"DarkCanvas", "ModelsPanel", 1, {220, 95, 484, 388}, true},
    {"statusmessage", "DarkCanvas", -1, {287, 246, 350, 120}, true},
    {"VellotrixLogo", "DarkCanvas", -1, {221, 97, 482, 386}, true},
    {"itemwheel", "window", -1, {-52, 341, 20, 20}, false},
    {"items", "window", -1, {220, 485, 483, 28}, true},
    {"TitleBarUnifiedCanvas", "window", -1, {220, 0, 483, 52}, true},
    {"TopDivider", "TitleBarUnifiedCanvas", -1, {220, 0, 25, 52}, true},
    {"BottomDivider", "window", -1, {220, 482, 54, 34}, true},
    {"imSplitter1", "window", -1, {221, 0, 2, 515}, false},
};

struct TimerSetting {
    const char* name;
    int period;
    kit::Timer::Mode mode;
};

// The modes the timers have once the window is open, with the search index available and
// My Models kept locally: as they were created, except UpdateCategories, armed by the load
// of the remembered sidebar row.
const TimerSetting kTimers[] = {
    {"UpdateScrollBars", 50, kit::Timer::Mode::Multiple},
    {"CategoryChangeCleanup", 1, kit::Timer::Mode::Off},
    {"CheckSearch", 100, kit::Timer::Mode::Off},
    {"CheckLinkReferred", 500, kit::Timer::Mode::Single},
    {"ClearSearch", 100, kit::Timer::Mode::Off},
    {"UpdateCategories", 5, kit::Timer::Mode::Single},
    {"UpdateUI", 5, kit::Timer::Mode::Off},
    {"MyModelsCloudRefresh", 5000, kit::Timer::Mode::Off},
    {"CheckSidebarSize", 500, kit::Timer::Mode::Single},
    {"CheckUpdate", 5000, kit::Timer::Mode::Single},
};

class MainWindowLayoutTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        location()->SetInteger("Width", 703);
        location()->SetInteger("Height", 515);
    }

    QWidget* control(const char* name) { return window()->findChild<QWidget*>(name); }
};

TEST_F(MainWindowLayoutTest, ControlsStandWhereTheLayoutPutsThem) {
    MainWindow* w = window();
    ASSERT_EQ(w->contentSize(), QSize(703, 515));
    for (const ControlPlace& expected : kControls) {
        SCOPED_TRACE(expected.name);
        QWidget* c = control(expected.name);
        ASSERT_NE(c, nullptr);
        QWidget* parent = qstrcmp(expected.parent, "window") == 0 ? w : control(expected.parent);
        if (expected.page >= 0) {
            parent = qobject_cast<kit::PagePanel*>(parent)->page(expected.page);
        }
        EXPECT_EQ(c->parentWidget(), parent);
        EXPECT_EQ(windowRect(c, w), expected.rect);
        EXPECT_EQ(!c->isHidden(), expected.visible);
    }
}

TEST_F(MainWindowLayoutTest, TimersAndWorkersAreMembersWithTheirSettings) {
    MainWindow* w = window();
    for (const TimerSetting& expected : kTimers) {
        SCOPED_TRACE(expected.name);
        auto* timer = w->findChild<kit::Timer*>(expected.name);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->period(), expected.period);
        EXPECT_EQ(timer->mode(), expected.mode);
    }
    EXPECT_NE(w->findChild<WorkerThread*>("LoadModelList"), nullptr);
    EXPECT_NE(w->findChild<WorkerThread*>("FixScrollBars"), nullptr);
}

TEST_F(MainWindowLayoutTest, WindowSettingsAndProperties) {
    MainWindow* w = window();
    EXPECT_EQ(w->windowTitle(), "Vellotrix");
    EXPECT_EQ(w->minimumSize().shrunkBy(w->contentsMargins()), QSize(500, 400));
    EXPECT_EQ(w->contentMaximumSize(), QSize(1500, 1500));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowFullscreenButtonHint));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->RefreshOnActivate);
    EXPECT_EQ(w->ModelIndex, -1);
    EXPECT_EQ(w->PreviousScrollPosition, 0);
    EXPECT_TRUE(w->MainToolbarReady);
    EXPECT_NE(w->MainToolbar, nullptr);
    EXPECT_EQ(w->items->text(), "No category selected");
    EXPECT_EQ(w->PushButton1->text(), "Escape");
    EXPECT_FALSE(w->SearchCache->isEnabled());
    EXPECT_FALSE(w->mdlist->isEnabled());
    EXPECT_FALSE(w->imSplitter1->isEnabled());
    EXPECT_EQ(w->CategoriesPanel->currentIndex(), 0);
    EXPECT_EQ(w->ModelsPanel->currentIndex(), 0);
}

TEST_F(MainWindowLayoutTest, ListsAreSetUpForTheirRoles) {
    MainWindow* w = window();
    for (FSGradientListbox* list : {w->clist, w->mmlist}) {
        EXPECT_EQ(list->columnCount(), 2);
        EXPECT_EQ(list->defaultRowHeight(), 24);
        EXPECT_FALSE(list->headingVisible());
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
    EXPECT_EQ(w->clist->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(w->mmlist->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->mlist->columnCount(), 6);
    EXPECT_EQ(w->mlist->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(w->mlist->AlternateRows);
    // The opening's CheckSourceText gives the rows the regular and the small text size.
    EXPECT_EQ(w->mlist->ModelNameSource, 13);
    EXPECT_EQ(w->mlist->ModelPreviewSource, 11);
    EXPECT_TRUE(w->mlist->IsActiveWindow);
    EXPECT_EQ(w->SearchCache->columnCount(), 3);
    EXPECT_EQ(w->mdlist->columnCount(), 1);
}

// Window size, then the expected window rectangles of a few controls: one per kind of lock.
struct ResizeCase {
    QSize asked;
    QSize got;
};

TEST_F(MainWindowLayoutTest, ResizingKeepsLocksWithinTheSizeLimits) {
    const ResizeCase cases[] = {
        {{800, 600}, {800, 600}},
        {{300, 200}, {500, 400}},
        {{2000, 1800}, {1500, 1500}},
        {{703, 515}, {703, 515}},
    };
    MainWindow* w = window();
    w->show();
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(QString("%1x%2").arg(c.asked.width()).arg(c.asked.height()).toStdString());
        w->resizeContent(c.asked.width(), c.asked.height());
        ASSERT_EQ(w->contentSize(), c.got);
        const int dw = c.got.width() - 703;
        const int dh = c.got.height() - 515;
        EXPECT_EQ(windowRect(w->SidebarBackground, w), QRect(0, 0, 220, 515 + dh));
        EXPECT_EQ(windowRect(w->clist, w), QRect(0, 52, 220, 464 + dh));
        EXPECT_EQ(windowRect(w->ModelBar, w), QRect(220, 52, 483 + dw, 43));
        EXPECT_EQ(windowRect(w->iCloudProgressWheel, w), QRect(675 + dw, 65, 16, 16));
        EXPECT_EQ(windowRect(w->ModelsPanel, w), QRect(220, 95, 484 + dw, 388 + dh));
        EXPECT_EQ(windowRect(w->mlist, w), QRect(220, 95, 484 + dw, 388 + dh));
        EXPECT_EQ(windowRect(w->items, w), QRect(220, 485 + dh, 483 + dw, 28));
        EXPECT_EQ(windowRect(w->imSplitter1, w), QRect(221, 0, 2, 515 + dh));
        EXPECT_EQ(windowRect(w->itemwheel, w), QRect(-52, 341 + dh, 20, 20));
        EXPECT_EQ(windowRect(w->SearchCache, w), QRect(-40, 0, 28, 41));
    }
}

TEST_F(MainWindowLayoutTest, OffWindowControlsStayOutOfSightAtEverySize) {
    MainWindow* w = window();
    w->show();
    for (const QSize size : {QSize(500, 400), QSize(1500, 1500)}) {
        w->resizeContent(size.width(), size.height());
        w->itemwheel->setVisible(true);
        for (QWidget* c :
             {static_cast<QWidget*>(w->SearchCache), static_cast<QWidget*>(w->mdlist),
              static_cast<QWidget*>(w->PushButton1), static_cast<QWidget*>(w->itemwheel)}) {
            EXPECT_FALSE(windowRect(c, w).intersects(QRect(QPoint(0, 0), w->contentSize())))
                << c->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowLayoutTest, TheAccessorKeepsOneWindowAndMakesANewOneAfterClose) {
    MainWindow* first = window();
    EXPECT_EQ(MainWindow::Instance(), first);
    first->ModelIndex = 7;
    first->RefreshOnActivate = true;

    closeMainWindow();
    EXPECT_EQ(MainWindow::ExistingInstance(), nullptr);

    MainWindow* second = window();
    EXPECT_EQ(second->ModelIndex, -1);
    EXPECT_FALSE(second->RefreshOnActivate);
    EXPECT_TRUE(second->MainToolbarReady);
}

TEST_F(MainWindowLayoutTest, EscapeReachesTheHiddenCancelButton) {
    MainWindow* w = window();
    int pressed = 0;
    QObject::connect(w->PushButton1, &QPushButton::clicked, [&pressed] { ++pressed; });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w->mlist, &escape);
    EXPECT_EQ(pressed, 1);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(w, &letter);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(w->Event_KeyDown("a"));
}

}  // namespace

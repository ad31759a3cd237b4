#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest/QTest>

#include "QtPrinters.h"
#include "kit/Window.h"
#include "shell/Menu.h"
#include "shell/QuitApplication.h"
#include "store/VXError.h"
#include "support/TestEnvironment.h"

namespace {

class MenuDispatchTest : public testing::Test {
  protected:
    void SetUp() override {
        shell::setQuitHandler([this] { ++quits_; });
    }

    void TearDown() override {
        shell::setQuitHandler({});
        for (const QPointer<kit::Window>& window : windows_) {
            delete window.data();
        }
    }

    // A shown, active window with a text field that has the focus.
    kit::Window* openWindow() {
        auto* window = new kit::Window;
        window->resize(400, 300);
        auto* field = new QLineEdit(window);
        window->place(field, QRect(20, 60, 200, 22), kit::Lock::Left);
        windows_.append(window);
        window->show();
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(test::waitUntil([window] { return window->isActiveWindow(); }));
        field->setFocus();
        EXPECT_TRUE(test::waitUntil([field] { return field->hasFocus(); }));
        return window;
    }

    static QLineEdit* fieldOf(kit::Window* window) { return window->findChild<QLineEdit*>(); }

    // A handler that notes who ran it and answers as told.
    MenuHandlers::Handler note(const QString& who, bool answer = true) {
        return [this, who, answer] {
            calls_ << who;
            return answer;
        };
    }

    bool enabled(const QString& name) { return bar_.findItem(name)->isEnabled(); }

    Menu bar_;
    QStringList calls_;
    int quits_ = 0;
    QList<QPointer<kit::Window>> windows_;
};

TEST_F(MenuDispatchTest, ACommandGoesToTheFocusedControlThenTheFrontWindowThenTheApplication) {
    struct Case {
        const char* label;
        bool controlHandles;
        bool controlAnswer;
        bool windowHandles;
        bool windowAnswer;
        QStringList expected;
    };
    const Case cases[] = {
        {"control answers", true, true, true, true, {"control"}},
        {"control passes", true, false, true, true, {"control", "window"}},
        {"both pass", true, false, true, false, {"control", "window", "app"}},
        {"no control handler", false, false, true, true, {"window"}},
        {"only the application", false, false, false, false, {"app"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kit::Window* window = openWindow();
        MenuHandlers windowHandlers(window);
        MenuHandlers controlHandlers(fieldOf(window));
        if (c.controlHandles) {
            controlHandlers.add("FileGoto", note("control", c.controlAnswer));
        }
        if (c.windowHandles) {
            windowHandlers.add("FileGoto", note("window", c.windowAnswer));
        }
        bar_.applicationHandlers().add("FileGoto", note("app"));
        calls_.clear();

        bar_.dispatch("FileGoto");

        EXPECT_EQ(calls_, c.expected);
        delete window;
    }
}

TEST_F(MenuDispatchTest, FeedbackRunsTheModelWindowsHandlerOnlyWhileThatWindowIsInFront) {
    bar_.applicationHandlers().add("AppleReportBugs", note("app"));
    kit::Window* modelWindow = openWindow();
    MenuHandlers modelHandlers(modelWindow);
    modelHandlers.add("AppleReportBugs", note("model window"));

    EXPECT_TRUE(bar_.choose("AppleReportBugs"));
    openWindow();
    EXPECT_TRUE(bar_.choose("AppleReportBugs"));

    EXPECT_EQ(calls_, QStringList({"model window", "app"}));
}

TEST_F(MenuDispatchTest, AutomaticItemsAreEnabledWhereAHandlerWaitsAndOthersOnlyByEnablingEvents) {
    kit::Window* mainWindow = openWindow();
    MenuHandlers mainHandlers(mainWindow);
    mainHandlers.add("FileFind", note("main"));
    mainHandlers.add("FileClose", note("main"));
    bar_.applicationHandlers().add("ApplePreferences", note("app"));
    bar_.applicationHandlers().add("FileTrivia", note("app"));

    bar_.enableMenuItems();
    EXPECT_TRUE(enabled("FileFind"));
    EXPECT_FALSE(enabled("FileFindNext"));
    EXPECT_TRUE(enabled("FindMenu"));
    EXPECT_TRUE(enabled("ApplePreferences"));
    EXPECT_TRUE(enabled("AppleQuit"));
    EXPECT_FALSE(enabled("FileClose")) << "a handler alone does not enable a manual item";
    EXPECT_FALSE(enabled("FileTrivia"));
    EXPECT_FALSE(enabled("SortMenu"));

    kit::Window* modelWindow = openWindow();
    MenuHandlers modelHandlers(modelWindow);
    modelHandlers.add("FileFindNext", note("model"));
    modelHandlers.add("FileClose", note("model"));
    modelHandlers.onEnableMenuItems(
        [](MenuBar& bar) { bar.findItem("FileClose")->setEnabled(true); });

    bar_.enableMenuItems();
    EXPECT_TRUE(enabled("FileFindNext"));
    EXPECT_FALSE(enabled("FileFind"));
    EXPECT_TRUE(enabled("FileClose"));

    EXPECT_FALSE(bar_.choose("FileTrivia"));
    EXPECT_TRUE(bar_.choose("FileClose"));
    EXPECT_EQ(calls_, QStringList({"model"}));
}

TEST_F(MenuDispatchTest, EnablingEventsRunApplicationThenWindowThenControlAndMayUndoEachOther) {
    kit::Window* window = openWindow();
    MenuHandlers windowHandlers(window);
    MenuHandlers controlHandlers(fieldOf(window));
    QStringList order;
    bar_.applicationHandlers().onEnableMenuItems([&](MenuBar& bar) {
        order << "app";
        bar.findItem("FileTrivia")->setEnabled(true);
        bar.findItem("FileOpen")->setEnabled(true);
    });
    windowHandlers.onEnableMenuItems([&](MenuBar& bar) {
        order << "window";
        bar.findItem("FileOpen")->setEnabled(false);
    });
    controlHandlers.onEnableMenuItems([&](MenuBar&) { order << "control"; });

    bar_.enableMenuItems();

    EXPECT_EQ(order, QStringList({"app", "window", "control"}));
    EXPECT_TRUE(enabled("FileTrivia"));
    EXPECT_FALSE(enabled("FileOpen"));
}

TEST_F(MenuDispatchTest, ColorLabelMembersReachTheWindowWithTheirIndex) {
    MenuItem* templateItem = bar_.findMember("ColorLabelMenu", 0);
    templateItem->setVisible(false);
    bar_.enableMenuItems();
    EXPECT_FALSE(enabled("ColorLabel")) << "only the hidden template";

    for (const char* text : {"None", "-", "Red"}) {
        bar_.newMember("ColorLabelMenu")->setText(text);
    }
    kit::Window* window = openWindow();
    MenuHandlers handlers(window);
    QList<int> chosen;
    handlers.addArray("ColorLabelMenu", [&](int index) {
        chosen << index;
        return true;
    });

    bar_.enableMenuItems();
    EXPECT_TRUE(enabled("ColorLabel"));
    EXPECT_TRUE(bar_.chooseMember("ColorLabelMenu", 3));
    EXPECT_TRUE(bar_.chooseMember("ColorLabelMenu", 1));
    EXPECT_FALSE(bar_.chooseMember("ColorLabelMenu", 2)) << "the separator";
    EXPECT_FALSE(bar_.chooseMember("ColorLabelMenu", 0)) << "the hidden template";
    EXPECT_EQ(chosen, QList<int>({3, 1}));
}

TEST_F(MenuDispatchTest, TheQuitItemQuitsWithoutAnyHandlerOfTheProgram) {
    bar_.applicationHandlers().add("AppleQuit", note("app"));
    EXPECT_TRUE(bar_.choose("AppleQuit"));
    bar_.findItem("AppleQuit")->action()->trigger();
    EXPECT_EQ(quits_, 2);
    EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(MenuDispatchTest, TextFieldsAnswerTheStandardEditingItemsUnlessTheirOwnHandlerDoes) {
    kit::Window* window = openWindow();
    QLineEdit* field = fieldOf(window);
    field->setText("PowerBook G4");
    field->setSelection(0, 9);
    QApplication::clipboard()->clear();

    bar_.enableMenuItems();
    EXPECT_TRUE(enabled("EditCut"));
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_FALSE(enabled("EditPaste")) << "nothing on the clipboard";
    EXPECT_TRUE(enabled("EditSelectAll"));
    EXPECT_FALSE(enabled("EditUndo"));

    EXPECT_TRUE(bar_.choose("EditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "PowerBook");

    field->setReadOnly(true);
    bar_.enableMenuItems();
    EXPECT_FALSE(enabled("EditCut"));
    EXPECT_FALSE(enabled("EditClear"));
    EXPECT_TRUE(enabled("EditCopy"));

    field->setReadOnly(false);
    field->clear();
    bar_.enableMenuItems();
    EXPECT_TRUE(enabled("EditSelectAll")) << "also in an empty field";
    QTest::keyClicks(field, "iMac");
    bar_.enableMenuItems();
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_FALSE(enabled("EditRedo"));
    EXPECT_TRUE(bar_.choose("EditUndo"));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(bar_.choose("EditRedo"));
    EXPECT_EQ(field->text(), "iMac");

    field->setText("PowerBook G4");
    MenuHandlers ownHandlers(field);
    ownHandlers.add("EditPaste", note("own paste"));
    ownHandlers.onEnableMenuItems(
        [](MenuBar& bar) { bar.findItem("EditPaste")->setEnabled(true); });
    EXPECT_TRUE(bar_.choose("EditPaste"));
    EXPECT_EQ(calls_, QStringList({"own paste"}));
    EXPECT_EQ(field->text(), "PowerBook G4");
}

TEST_F(MenuDispatchTest, AShortcutRunsTheEnablingPassBeforeItIsMatched) {
    kit::Window* window = openWindow();
    QMenuBar* menuBar = bar_.createMenuBar(window);
    window->place(menuBar, QRect(0, 0, 400, 24), kit::Lock::Left);
    menuBar->show();
    MenuHandlers handlers(window);
    handlers.add("FileFindNext", note("find next"));
    bar_.applicationHandlers().add("FileTrivia", note("trivia"));
    bool triviaEnabled = false;
    bar_.applicationHandlers().onEnableMenuItems(
        [&](MenuBar& bar) { bar.findItem("FileTrivia")->setEnabled(triviaEnabled); });
    bar_.findItem("FileFindNext")->setEnabled(false);
    QTest::keyClick(fieldOf(window), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(fieldOf(window), Qt::Key_T, Qt::ControlModifier);
    triviaEnabled = true;
    QTest::keyClick(fieldOf(window), Qt::Key_T, Qt::ControlModifier);

    EXPECT_EQ(calls_, QStringList({"find next", "trivia"}));
}

// A field that claims every key it is offered, as Qt's fields do with the bindings of the
// desktop's key scheme (Ctrl+E, Ctrl+K...), whatever platform the test runs on.
template <class Field>
class FieldBindingEveryKey : public Field {
  public:
    using Field::Field;

  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return Field::event(event);
    }
};

TEST_F(MenuDispatchTest, AMenuShortcutWinsOverAFocusedFieldsOwnBindingButNotItsEditingKeys) {
    kit::Window* window = openWindow();
    QMenuBar* menuBar = bar_.createMenuBar(window);
    window->place(menuBar, QRect(0, 0, 400, 24), kit::Lock::Left);
    menuBar->show();
    auto* lineEdit = new FieldBindingEveryKey<QLineEdit>(window);
    auto* textEdit = new FieldBindingEveryKey<QPlainTextEdit>(window);
    window->place(lineEdit, QRect(20, 100, 200, 22), kit::Lock::Left);
    window->place(textEdit, QRect(20, 130, 200, 80), kit::Lock::Left);
    MenuHandlers handlers(window);
    handlers.add("FileExport", note("export"));
    handlers.add("FileCompare", note("compare"));
    handlers.add("EditCopy", note("window copy"));
    bar_.applicationHandlers().onEnableMenuItems([](MenuBar& bar) {
        bar.findItem("FileExport")->setEnabled(true);
        bar.findItem("FileCompare")->setEnabled(true);
    });

    for (QWidget* field : {static_cast<QWidget*>(lineEdit), static_cast<QWidget*>(textEdit)}) {
        SCOPED_TRACE(field->metaObject()->className());
        field->show();
        field->setFocus();
        ASSERT_TRUE(test::waitUntil([field] { return field->hasFocus(); }));
        calls_.clear();
        QTest::keyClicks(field, "Power Mac");
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(calls_, QStringList({"export", "compare"}));

        QApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "Power Mac");
        EXPECT_EQ(calls_.size(), 2) << "the field copies by itself";
    }
    EXPECT_EQ(lineEdit->text(), "Power Mac");
    EXPECT_EQ(textEdit->toPlainText(), "Power Mac");
}

TEST_F(MenuDispatchTest, AnErrorInAHandlerStaysInsideTheMenuCommand) {
    bar_.applicationHandlers().add("FileGoto", []() -> bool { throw VXError("no main window"); });
    bar_.findItem("FileGoto")->setEnabled(true);
    EXPECT_NO_THROW(bar_.findItem("FileGoto")->action()->trigger());
    EXPECT_THROW(bar_.dispatch("FileGoto"), VXError);
}

}  // namespace

#include <gtest/gtest.h>

#include <QPointer>

#include "kit/Window.h"
#include "kit/WindowList.h"
#include "support/TestEnvironment.h"

namespace {

class WindowListTest : public testing::Test {
  protected:
    void TearDown() override {
        for (const QPointer<kit::Window>& window : created_) {
            delete window.data();
        }
    }

    kit::Window* newWindow(const QString& title) {
        auto* window = new kit::Window;
        window->setWindowTitle(title);
        created_.append(window);
        return window;
    }

    static QStringList titles() {
        QStringList result;
        for (const kit::Window* window : kit::WindowList::windows()) {
            result << window->windowTitle();
        }
        return result;
    }

    QList<QPointer<kit::Window>> created_;
};

TEST_F(WindowListTest, ListsWindowsFrontToBackAsTheyAreShownActivatedAndClosed) {
    kit::Window* a = newWindow("a");
    kit::Window* b = newWindow("b");
    kit::Window* hidden = newWindow("hidden");
    EXPECT_EQ(titles(), QStringList({"a", "b", "hidden"}));

    a->show();
    b->show();
    EXPECT_EQ(titles(), QStringList({"b", "a", "hidden"}));
    EXPECT_EQ(kit::WindowList::frontmost(), b);

    a->activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return a->isActiveWindow(); }));
    EXPECT_EQ(titles(), QStringList({"a", "b", "hidden"}));

    b->close();
    EXPECT_EQ(titles(), QStringList({"a", "hidden"}));

    delete hidden;
    EXPECT_EQ(titles(), QStringList({"a"}));
}

TEST_F(WindowListTest, ActivationAndDeactivationAreReported) {
    kit::Window* a = newWindow("a");
    kit::Window* b = newWindow("b");
    int activations = 0;
    int deactivations = 0;
    QObject::connect(a, &kit::Window::Activate, [&] { ++activations; });
    QObject::connect(a, &kit::Window::Deactivate, [&] { ++deactivations; });
    a->show();
    b->show();
    b->activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return b->isActiveWindow(); }));
    const int activationsBefore = activations;
    const int deactivationsBefore = deactivations;

    a->activateWindow();
    ASSERT_TRUE(test::waitUntil([&] { return activations == activationsBefore + 1; }));
    EXPECT_EQ(deactivations, deactivationsBefore);
    b->activateWindow();
    EXPECT_TRUE(test::waitUntil([&] { return deactivations == deactivationsBefore + 1; }));
}

}  // namespace

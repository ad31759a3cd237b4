#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "app/Application.h"
#include "insights/MyModelsInsights.h"
#include "mainwindow/ToolbarButtons.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

// File > Summary and the toolbar's Summary button reach the one Summary window.
class SummaryWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        App().prefs = std::make_unique<plist>(
            QDir(test::TestEnvironment::temporaryFolder()).filePath("prefs.plist"));
    }

    void TearDown() override {
        if (MyModelsInsights* open = MyModelsInsights::ExistingInstance()) {
            open->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App().prefs.reset();
    }
};

TEST_F(SummaryWindowTest, TheMenuCommandAndTheToolbarButtonShowTheSameWindow) {
    NSToolbarMMInsightsButton button;
    button.click();
    MyModelsInsights* window = MyModelsInsights::ExistingInstance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());

    EXPECT_TRUE(App()._FileMMInsights_Action());
    EXPECT_EQ(MyModelsInsights::ExistingInstance(), window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(App()._FileMMInsights_Action());
    EXPECT_NE(MyModelsInsights::ExistingInstance(), nullptr);
}

}  // namespace

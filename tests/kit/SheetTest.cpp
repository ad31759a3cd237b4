#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kit/Sheet.h"
#include "kit/Window.h"
#include "support/TestEnvironment.h"

namespace {

TEST(Sheet, OpensModalToItsWindowWithoutWaiting) {
    kit::Window window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    kit::Sheet sheet(&window);
    QSignalSpy finished(&sheet, &QDialog::finished);

    sheet.open();

    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet.parentWidget(), &window);

    sheet.accept();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toInt(), QDialog::Accepted);
}

}  // namespace

// The change-model dialog with search results on the real display, light and dark, saved
// for a look by eye and checked for its place and contrast, and the editor's header with its
// key specifications line.
#include <functional>

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "CatalogModels.h"
#include "EditorFixture.h"
#include "kit/SearchField.h"
#include "mymodelwindow/MyModelListbox.h"
#include "mymodelwindow/MyModelsChangeType.h"
#include "shell/InterfaceMethods.h"
#include "store/CatalogCategories.h"
#include "store/plistDict.h"
#include "support/WindowChecks.h"

namespace {

class ChangeModelScreenshotTest : public test::EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        InfoWindowMethods::VXLoadAllCategories();
        const char* names[] = {"iMac (24-inch, M1)", "iMac (24-inch, M3)", "iMac (Retina 5K)"};
        for (int n = 0; n < 3; ++n) {
            test::addCatalogModel("iMacs", QString("B0000000-0000-4000-8000-00000000000%1").arg(n),
                                  names[n],
                                  {{"MachID", QString("iMac2%1,1 (remark)").arg(n)},
                                   {"MaxMacOS", "macOS 26"},
                                   {"SortDate", QString("202%1").arg(n)}});
        }
    }
    void TearDown() override {
        useAppearance("Light");
        EditorTest::TearDown();
    }

    void useAppearance(const char* style) {
        prefs()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    // Grabs until the window manager has framed the window and the picture passes the check,
    // so a slow paint on a busy machine is waited for, then keeps and checks it.
    static QImage shoot(QWidget* window, const QString& name,
                        const std::function<bool(const QImage&)>& painted) {
        QImage picture;
        const auto grab = [&] {
            if (test::frameOnScreen(window).isEmpty()) {
                return false;
            }
            picture = window->screen()->grabWindow(window->winId()).toImage();
            return !picture.isNull() && painted(picture);
        };
        EXPECT_TRUE(QTest::qWaitFor(grab, 5000)) << qPrintable(name);
        test::keepAndCheck(window, picture, name);
        return picture;
    }
};

TEST_F(ChangeModelScreenshotTest, SearchResultsInTheLightAndTheDarkAppearance) {
    addEntry({{"UUID", "E1"},
              {"ModelUUID", "B0000000-0000-4000-8000-000000000000"},
              {"Description", "Kitchen iMac"}});
    for (const char* style : {"Light", "Dark"}) {
        useAppearance(style);
        MyModelWindow* editor = open(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        shoot(editor, QStringLiteral("mymodelwindow-header-%1").arg(style).toLower(),
              [](const QImage&) { return true; });
        editor->changeButton->click();
        auto* dialog = editor->findChild<MyModelsChangeType*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->ModelsLoaded; }, 2000));
        QTest::keyClicks(dialog->SearchField1, "imac");
        dialog->selectedList->setSelectedRow(1);
        const bool dark = QString(style) == "Dark";
        // Halfway down a row of the list, near its right end, in the picture's pixels.
        const auto inRow = [dialog](const QImage& picture, int row) {
            const qreal scale = qreal(picture.width()) / dialog->width();
            const QRect list = dialog->selectedList->geometry();
            const QPoint point(list.right() - 30, list.top() + 50 * row + 25);
            return picture.pixelColor((QPointF(point) * scale).toPoint());
        };
        const auto stripeIsDark = [&](const QImage& picture) {
            return inRow(picture, 0).lightness() < 128;
        };
        // The search has been drawn once its chosen row shows the highlight.
        const auto rowIsChosen = [&](const QImage& picture) {
            const QColor chosen = inRow(picture, 1);
            return chosen.blue() > chosen.red() + 60;
        };
        const QImage picture = shoot(
            dialog, QStringLiteral("changemodel-%1").arg(style).toLower(),
            [&](const QImage& shot) { return rowIsChosen(shot) && stripeIsDark(shot) == dark; });
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(stripeIsDark(picture), dark) << style;
        dialog->reject();
        editor->close();
        settle();
    }
}

}  // namespace

#include <QDir>
#include <QImage>

#include "MainWindowFixture.h"
#include "shell/InterfaceMethods.h"
#include "shell/SidebarIcons.h"
#include "store/Preferences.h"
#include "support/TestEnvironment.h"

namespace {

// Renders the main window in the light and the dark appearance, keeps the pictures in
// the build folder for a look by eye, and checks that every area of the frame is drawn.
class MainWindowScreenshotTest : public test::MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        store::preferences().open(prefs_.get());
        location()->SetInteger("Width", 760);
        location()->SetInteger("Height", 520);
    }

    void TearDown() override {
        closeMainWindow();
        useAppearance("System");
        store::preferences().open(nullptr);
        MainWindowTest::TearDown();
    }

    void useAppearance(const char* style) {
        prefsRoot()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    // The window as the user sees it, with a few models listed.
    QImage render(const char* style) {
        useAppearance(style);
        MainWindow* w = window();
        // The remembered row's load empties the list first.
        EXPECT_TRUE(test::waitUntil([w] { return !w->UpdateCategories->isActive(); }));
        w->categorytext->setText("All Models");
        for (const char* name : {"Macintosh 128K", "Macintosh Plus", "iMac G3", "PowerBook G4",
                                 "Mac mini", "MacBook Air"}) {
            w->mlist->addRow(QStringList{name});
        }
        w->show();
        w->activateWindow();
        EXPECT_TRUE(test::waitUntil([w] { return w->items->text() == "6 models"; }));
        // The content area, below the menu band.
        QImage shot = w->grab(w->contentsRect()).toImage();
        const QString folder = QStringLiteral(VX_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        shot.save(QDir(folder).filePath(QStringLiteral("mainwindow-%1.png").arg(style).toLower()));
        return shot;
    }

    // Whether some pixel of the window rectangle differs from the first one.
    static bool hasDrawing(const QImage& shot, const QRect& area) {
        const QRect r = area.intersected(shot.rect());
        const QRgb first = shot.pixel(r.topLeft());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (shot.pixel(x, y) != first) {
                    return true;
                }
            }
        }
        return false;
    }

    static double lightness(const QImage& shot, QPoint at) {
        return shot.pixelColor(at).lightnessF();
    }

    void expectEveryAreaDrawn(const QImage& shot) {
        ASSERT_EQ(shot.size(), QSize(760, 520) * shot.devicePixelRatio());
        EXPECT_TRUE(hasDrawing(shot, {0, 0, 760, 52})) << "toolbar band";
        EXPECT_TRUE(hasDrawing(shot, {221, 52, 539, 45})) << "model bar";
        EXPECT_TRUE(hasDrawing(shot, {221, 97, 539, 380})) << "model list";
        EXPECT_TRUE(hasDrawing(shot, {221, 490, 539, 28})) << "count line";
        EXPECT_TRUE(hasDrawing(shot, {218, 60, 5, 30})) << "border line beside the bar";
        for (int y = 0; y < 520; y += 10) {
            for (int x = 0; x < 760; x += 10) {
                ASSERT_EQ(qAlpha(shot.pixel(x, y)), 255) << x << "," << y;
            }
        }
    }
};

TEST_F(MainWindowScreenshotTest, LightAppearance) {
    const QImage shot = render("Light");
    expectEveryAreaDrawn(shot);
    EXPECT_GT(lightness(shot, {600, 505}), 0.7);
}

TEST_F(MainWindowScreenshotTest, DarkAppearance) {
    const QImage shot = render("Dark");
    expectEveryAreaDrawn(shot);
    EXPECT_LT(lightness(shot, {600, 505}), 0.3);
}

// Every row of the two sidebar lists whose tag has a picture draws it left of its text,
// the system's computer and folder pictures among them. The pictures come from the
// program's own appearance change.
class SidebarScreenshotTest : public MainWindowScreenshotTest,
                              public ::testing::WithParamInterface<const char*> {
  protected:
    // The tags whose rows drew no picture, after saving the list's picture.
    QStringList rowsWithoutPicture(kit::ListBox& list, const QString& name) {
        const QImage shot = list.viewport()->grab().toImage();
        shot.save(
            QDir(QStringLiteral(VX_SCREENSHOT_DIR))
                .filePath(QStringLiteral("sidebar-%1-%2.png").arg(name, GetParam()).toLower()));
        QStringList missing;
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString tag = list.rowTag(row).toString();
            const QRect cell = list.visualItemRect(list.rowItem(row));
            if (!list.viewport()->rect().contains(cell) ||
                InfoWindowMethods::SidebarIcons(tag, true).isNull()) {
                continue;
            }
            checkedTags << tag;
            const QRect picture(cell.left(), cell.top() + 3, 18, 18);
            if (!hasDrawing(shot, QRect(picture.topLeft() * shot.devicePixelRatio(),
                                        picture.size() * shot.devicePixelRatio()))) {
                missing << tag + " (" + list.cell(row, 0) + ")";
            }
        }
        return missing;
    }

    QStringList checkedTags;
};

TEST_P(SidebarScreenshotTest, EveryRowDrawsItsPicture) {
    render(GetParam());
    MainWindow* w = window();
    EXPECT_EQ(rowsWithoutPicture(*w->clist, "categories").join(", ").toStdString(), "");
    w->CategoriesPanel->setCurrentIndex(1);
    EXPECT_EQ(rowsWithoutPicture(*w->mmlist, "mymodels").join(", ").toStdString(), "");
    for (const char* tag : {"sb.allmodels", "sb.thismac", "sb.category", "sb.mm.archive"}) {
        EXPECT_TRUE(checkedTags.contains(tag)) << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, SidebarScreenshotTest, ::testing::Values("Light", "Dark"));

}  // namespace

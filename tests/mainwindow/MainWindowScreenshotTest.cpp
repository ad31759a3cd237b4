// The main window as a new user sees it, in the light and the dark appearance at its
// smallest, first and largest size: a category, This Mac without an identifier (the hint)
// and a search. The pictures stay in the build folder for a look by eye; the checks make
// sure that every area of the frame is drawn, that the window fits the screen and that its
// text can be read.
#include <QDir>
#include <QImage>
#include <QtTest/QTest>
#include <cstdlib>

#include "MainWindowFixture.h"
#include "mymodels/UserDataHost.h"
#include "shell/InterfaceMethods.h"
#include "shell/SidebarIcons.h"
#include "store/AppServices.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

namespace {

struct WindowSize {
    const char* name;
    QSize size;
};

const WindowSize kSizes[] = {
    {"minimum", {500, 400}}, {"default", {750, 600}}, {"maximum", {1500, 1500}}};

class MainWindowScreenshotTest : public test::MainWindowTest,
                                 public testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        mymodels::userDataHost().resources = std::make_unique<plist>(
            QDir(test::TestEnvironment::temporaryFolder()).filePath("vellotrix.db"));
        appServices().RunningOnThisMac.clear();
        useAppearance(GetParam());
    }

    void TearDown() override {
        closeMainWindow();
        useAppearance("System");
        mymodels::userDataHost().resources.reset();
        MainWindowTest::TearDown();
    }

    void useAppearance(const char* style) {
        prefsRoot()->SetString("VellotrixUserInterfaceStyle", style);
        InterfaceMethods::SetAppAppearance(false);
        InterfaceMethods::AppearanceRowColors();
    }

    MainWindow* openAt(QSize size) {
        location()->SetInteger("Width", size.width());
        location()->SetInteger("Height", size.height());
        MainWindow* w = window();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    // Selects the category-list row of that text and waits until its load has ended.
    static void select(MainWindow* w, const QString& text) {
        int row = -1;
        for (int i = 0; i < w->clist->rowCount() && row == -1; ++i) {
            if (w->clist->cell(i, 0) == text) {
                row = i;
            }
        }
        ASSERT_NE(row, -1) << text.toStdString();
        w->clist->setSelectedRow(row);
        settle(w);
    }

    static void settle(MainWindow* w) {
        QTest::qWait(20);
        ASSERT_TRUE(test::waitUntil([w] {
            return w->itemwheel->isHidden() && !w->UpdateCategories->isActive() &&
                   !w->ClearSearch->isActive();
        }));
        QTest::qWait(50);
    }

    void keep(MainWindow* w, const QString& scene, const WindowSize& size) {
        const QImage shot = w->grab().toImage();
        const QString name = QStringLiteral("mainwindow-%1-%2-%3")
                                 .arg(QString::fromLatin1(GetParam()).toLower(),
                                      QString::fromLatin1(size.name), scene);
        test::keepAndCheck(w, shot, name);
        expectEveryAreaDrawn(w, shot, name);
    }

    // Whether some pixel of the area differs from its first one.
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

    static void expectEveryAreaDrawn(MainWindow* w, const QImage& shot, const QString& name) {
        const auto in = [w](QWidget* control) {
            return QRect(control->mapTo(w, QPoint(0, 0)), control->size());
        };
        EXPECT_TRUE(hasDrawing(shot, in(w->MainToolbar))) << name.toStdString();
        EXPECT_TRUE(hasDrawing(shot, in(w->clist))) << name.toStdString();
        EXPECT_TRUE(hasDrawing(shot, in(w->ModelsPanel))) << name.toStdString();
        if (w->mlist->rowCount() > 0) {
            EXPECT_TRUE(hasDrawing(shot, in(w->items))) << name.toStdString();
        }
        for (int y = 0; y < shot.height(); y += 10) {
            for (int x = 0; x < shot.width(); x += 10) {
                ASSERT_EQ(qAlpha(shot.pixel(x, y)), 255)
                    << name.toStdString() << " " << x << "," << y;
            }
        }
    }

    // The selected segment of the switch stands out from the other, and the search field's
    // border from the band around it.
    static void expectSwitchAndFieldVisible(MainWindow* w, const QImage& shot) {
        const auto at = [w, &shot](const QWidget* control, QPoint offset) {
            return shot.pixelColor(control->mapTo(w, offset) * shot.devicePixelRatio());
        };
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        const auto* selected = w->MainToolbar->BtCategory->findChild<QWidget*>("segment0");
        const auto* other = w->MainToolbar->BtCategory->findChild<QWidget*>("segment1");
        ASSERT_TRUE(selected != nullptr && other != nullptr);
        EXPECT_GT(distance(at(selected, {6, 5}), at(other, {6, 5})), 60);
        const QWidget* field = w->MainToolbar->SearchField;
        const int middle = field->height() / 2;
        EXPECT_GT(distance(at(field, {0, middle}), at(field, {-3, middle})), 40);
    }

    // The tags whose rows of the list drew no picture left of their text, after keeping the
    // list's picture; every tag checked is noted.
    QString rowsWithoutPicture(kit::ListBox& list, const QString& name) {
        const QImage shot = list.viewport()->grab().toImage();
        shot.save(QDir(QStringLiteral(VX_SCREENSHOT_DIR))
                      .filePath(QStringLiteral("sidebar-%1-%2.png")
                                    .arg(name, QString::fromLatin1(GetParam()))
                                    .toLower()));
        QStringList missing;
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString tag = list.rowTag(row).toString();
            const QRect cell = list.visualItemRect(list.rowItem(row));
            if (!list.viewport()->rect().contains(cell) ||
                InfoWindowMethods::SidebarIcons(tag, true).isNull()) {
                continue;
            }
            checkedTags << tag;
            const qreal ratio = shot.devicePixelRatio();
            const QRect picture(QPoint(cell.left(), cell.top() + 3) * ratio, QSize(18, 18) * ratio);
            if (!hasDrawing(shot, picture)) {
                missing << tag + " (" + list.cell(row, 0) + ")";
            }
        }
        return missing.join(", ");
    }

    test::FixtureCatalog catalog;
    QStringList checkedTags;
};

TEST_P(MainWindowScreenshotTest, CategoryHintAndSearchAtEachSize) {
    for (const WindowSize& size : kSizes) {
        MainWindow* w = openAt(size.size);
        select(w, "iMac");
        keep(w, "category", size);
        expectSwitchAndFieldVisible(w, w->grab().toImage());

        select(w, "This Mac");
        EXPECT_EQ(w->ModelsPanel->currentIndex(), 1);
        keep(w, "hint", size);

        select(w, "All Models");
        QTest::keyClicks(w->MainToolbar->SearchField, "imac");
        settle(w);
        EXPECT_GT(w->mlist->rowCount(), 0);
        keep(w, "search", size);
        closeMainWindow();
    }
}

// Every row of the two sidebar lists whose tag has a picture draws it, the system's
// computer and folder pictures among them; the program's appearance change makes them.
TEST_P(MainWindowScreenshotTest, EverySidebarRowDrawsItsPicture) {
    MainWindow* w = openAt(kSizes[1].size);
    settle(w);
    EXPECT_EQ(rowsWithoutPicture(*w->clist, "categories").toStdString(), "");
    w->CategoriesPanel->setCurrentIndex(1);
    EXPECT_EQ(rowsWithoutPicture(*w->mmlist, "mymodels").toStdString(), "");
    for (const char* tag : {"sb.allmodels", "sb.thismac", "sb.category", "sb.mm.archive"}) {
        EXPECT_TRUE(checkedTags.contains(tag)) << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, MainWindowScreenshotTest, testing::Values("Light", "Dark"));

}  // namespace

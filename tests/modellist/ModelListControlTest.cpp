// The model list control: layout by mode and icon size, painting, labels and sorting.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "ModelListFixture.h"
#include "mainwindow/ModelListLook.h"
#include "shell/InterfaceMethods.h"
#include "store/plist.h"
#include "store/plistDict.h"
#include "support/TestEnvironment.h"

namespace {

using ModelListLook::IconSize;

TEST(ModelListLookTest, RowHeightAndTextOffsetByModeAndIconSize) {
    const struct {
        bool myModels;
        IconSize size;
        int height;
        int offset;
    } cases[] = {
        {false, IconSize::Small, 22, 20}, {true, IconSize::Small, 22, 20},
        {false, IconSize::Large, 56, 50}, {true, IconSize::Large, 50, 50},
        {false, IconSize::Other, 56, 50}, {true, IconSize::Other, 50, 50},
    };
    for (const auto& c : cases) {
        const ModelListLook::RowLayout layout = ModelListLook::rowLayout(c.myModels, c.size);
        EXPECT_EQ(layout.rowHeight, c.height) << c.myModels << int(c.size);
        EXPECT_EQ(layout.textOffset, c.offset) << c.myModels << int(c.size);
    }
}

TEST(ModelListLookTest, IconSizeIgnoresCase) {
    EXPECT_EQ(ModelListLook::iconSize("small"), IconSize::Small);
    EXPECT_EQ(ModelListLook::iconSize("LARGE"), IconSize::Large);
    EXPECT_EQ(ModelListLook::iconSize("Medium"), IconSize::Other);
    EXPECT_EQ(ModelListLook::iconSize(""), IconSize::Other);
}

TEST(ModelListLookTest, IconPlaces) {
    EXPECT_EQ(ModelListLook::iconRect(false, IconSize::Small), QRect(0, 3, 16, 16));
    EXPECT_EQ(ModelListLook::iconRect(true, IconSize::Small), QRect(0, 3, 16, 16));
    EXPECT_EQ(ModelListLook::iconRect(true, IconSize::Large), QRect(0, 5, 40, 40));
    EXPECT_EQ(ModelListLook::iconRect(false, IconSize::Large), QRect(0, 8, 40, 40));
    EXPECT_FALSE(ModelListLook::iconRect(false, IconSize::Other));
}

TEST(ModelListLookTest, LabelDotSitsTwentyPixelsFromTheRightCentredVertically) {
    EXPECT_EQ(ModelListLook::labelDotRect(QSize(300, 56)), QRectF(280, 22, 12, 12));
    EXPECT_EQ(ModelListLook::labelDotRect(QSize(300, 25)), QRectF(280, 6.5, 12, 12));
}

TEST(ModelListLookTest, SecondLinesFollowEachOther) {
    EXPECT_EQ(ModelListLook::secondLinePosition(QPoint(50, 30), 0), QPoint(50, 40));
    EXPECT_EQ(ModelListLook::secondLinePosition(QPoint(50, 30), 1), QPoint(50, 55));
}

TEST(ModelListLookTest, TextColours) {
    const QColor primary(10, 20, 30);
    const QColor secondary(40, 50, 60);
    const QColor white(255, 255, 255);
    const QColor lavender(235, 235, 245);
    const struct {
        bool selected, dark, active;
        QColor name, second;
    } cases[] = {
        {false, true, true, white, secondary},
        {false, false, true, primary, secondary},
        {true, true, false, white, lavender},
        {true, false, true, white, lavender},
        {true, false, false, QColor(0, 0, 0), secondary},
    };
    for (const auto& c : cases) {
        const auto colors =
            ModelListLook::textColors(c.selected, c.dark, c.active, primary, secondary);
        EXPECT_EQ(colors.name, c.name) << c.selected << c.dark << c.active;
        EXPECT_EQ(colors.second, c.second) << c.selected << c.dark << c.active;
    }
}

class ModelListControlTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        InterfaceMethods::RowColorEven = QColor(255, 255, 255);
        InterfaceMethods::RowColorOdd = QColor(245, 245, 245);
    }

    int addRow(const QString& name, const QString& uuid, const QString& date = "0") {
        return list().addRow(QStringList{name, "", "iMacs", "0", uuid, date});
    }

    void label(const QString& uuid, int label) {
        annotations()->child("ModelData")->child(uuid)->SetInteger("ColorLabel", label);
    }

    QImage paintBackground(int row, QSize size = QSize(200, 56)) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter g(&image);
        list().Event_CellBackgroundPaint(g, row, 0, size);
        return image;
    }

    // The first row's text drawn on white into a cell of 200 × 56.
    QImage paintText() {
        QImage image(200, 56, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        list().Event_CellTextPaint(g, 0, 0, QPoint(50, 30), image.size());
        return image;
    }
};

TEST_F(ModelListControlTest, RowsAlternateThroughTheEmptyPositions) {
    addRow("A", "");
    EXPECT_EQ(paintBackground(0).pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(paintBackground(1).pixelColor(5, 5), QColor(245, 245, 245));
    EXPECT_EQ(paintBackground(4).pixelColor(5, 5), QColor(255, 255, 255));
}

// A flat list: fills, selection and stripes begin at the list's left edge.
TEST_F(ModelListControlTest, RowsStartAtTheLeftEdge) {
    addRow("A", "");
    EXPECT_EQ(list().visualRect(list().model()->index(0, 0)).left(), 0);
}

TEST_F(ModelListControlTest, LabelledRowGetsItsDot) {
    addRow("A", "uuid-a");
    label("uuid-a", 3);
    const QImage image = paintBackground(0);
    EXPECT_EQ(image.pixelColor(186, 28), InterfaceMethods::ApplyMWLabels(3, "Fill"));
    EXPECT_EQ(image.pixelColor(170, 28), QColor(255, 255, 255));
}

TEST_F(ModelListControlTest, UnlabelledRowGetsNoDotAndLeavesAnEntryBehind) {
    addRow("A", "uuid-a");
    const QImage image = paintBackground(0);
    EXPECT_EQ(image.pixelColor(186, 28), QColor(255, 255, 255));
    EXPECT_EQ(annotations()->child("ModelData")->child("uuid-a")->GetInteger("ColorLabel", 0), 1);
}

TEST_F(ModelListControlTest, RowWithoutUUIDCausesNoLookup) {
    addRow("A", "");
    paintBackground(0);
    EXPECT_EQ(annotations()->child("ModelData")->count(), 0);
}

TEST_F(ModelListControlTest, SelectedRowLeavesItsBackgroundToTheListAndDrawsTheDotOverIt) {
    addRow("A", "uuid-a");
    label("uuid-a", 6);
    list().setRowSelected(0, true);
    EXPECT_EQ(paintBackground(0).pixelColor(186, 28), QColor(255, 255, 255));
    QImage image(200, 56, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter g(&image);
    EXPECT_TRUE(list().Event_CellTextPaint(g, 0, 0, QPoint(50, 30), image.size()));
    EXPECT_EQ(image.pixelColor(186, 28), InterfaceMethods::ApplyMWLabels(6, "Fill"));
}

TEST_F(ModelListControlTest, BackgroundAnswerComesFromTheOwner) {
    addRow("A", "");
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter g(&image);
    EXPECT_FALSE(list().Event_CellBackgroundPaint(g, 0, 0, image.size()));
    list().CellBackgroundPaint = [](QPainter&, int, int, QSize) { return true; };
    EXPECT_TRUE(list().Event_CellBackgroundPaint(g, 0, 0, image.size()));
}

// What the text painter draws, recorded in the painter's operations.
TEST_F(ModelListControlTest, CatalogTextWithOtherIconSizeDrawsNothing) {
    addRow("Name", "");
    list().setRowTag(0, QStringList{"1998 - present"});
    prefs()->SetString("ModelIconPreviewSize", "Medium");
    QImage image(200, 56, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    EXPECT_TRUE(list().Event_CellTextPaint(g, 0, 0, QPoint(50, 30), image.size()));
    g.end();
    QImage blank(200, 56, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(image, blank);
}

// A name longer than its cell ends with "…" before the cell's right edge.
TEST_F(ModelListControlTest, LongTextsStopBeforeTheCellsEdge) {
    addRow("MacBook Pro (16-inch, M3 Pro or M3 Max, November 2023)", "");
    list().setRowTag(0, QStringList{"November 7, 2023 - October 30, 2024"});
    for (const char* size : {"Large", "Small"}) {
        prefs()->SetString("ModelIconPreviewSize", size);
        const QImage image = paintText();
        for (int x = 200 - 6; x < 200; ++x) {
            for (int y = 0; y < 56; ++y) {
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << size << " " << x;
            }
        }
    }
}

// A labelled row's name ends before its dot: the dot's column holds only the dot's colour.
TEST_F(ModelListControlTest, ALabelledRowsTextStopsBeforeItsDot) {
    addRow("MacBook Pro (16-inch, M3 Pro or M3 Max, November 2023)", "uuid-a");
    label("uuid-a", 3);
    list().setRowTag(0, QStringList{"November 7, 2023 - October 30, 2024"});
    for (const char* size : {"Large", "Small"}) {
        prefs()->SetString("ModelIconPreviewSize", size);
        const QImage image = paintText();
        const QRectF dot = ModelListLook::labelDotRect(image.size());
        for (int x = int(dot.left()) - 2; x < 200; ++x) {
            for (int y = 0; y < 56; ++y) {
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white))
                    << size << " " << x << "," << y;
            }
        }
    }
}

TEST_F(ModelListControlTest, IconIsDrawnIntoItsPlaceByModeAndSize) {
    addRow("Name", "");
    QPixmap red(80, 80);
    red.fill(Qt::red);
    list().setCellTag(0, 0, QVariant::fromValue(red));
    const auto paintedAt = [this](QPoint point) { return paintText().pixelColor(point); };
    EXPECT_EQ(paintedAt(QPoint(20, 9)), QColor(Qt::red));
    EXPECT_EQ(paintedAt(QPoint(20, 6)), QColor(Qt::white));
    list().PrepareMyModels(true);
    EXPECT_EQ(paintedAt(QPoint(20, 6)), QColor(Qt::red));
    prefs()->SetString("ModelIconPreviewSize", "Small");
    EXPECT_EQ(paintedAt(QPoint(8, 4)), QColor(Qt::red));
    EXPECT_EQ(paintedAt(QPoint(20, 9)), QColor(Qt::white));
}

TEST_F(ModelListControlTest, PrepareMyModelsSwitchesLayout) {
    const struct {
        const char* size;
        bool myModels;
        int height;
        int offset;
    } cases[] = {{"Large", false, 56, 50}, {"Large", true, 50, 50},   {"small", false, 22, 20},
                 {"Small", true, 22, 20},  {"Medium", false, 56, 50}, {"Medium", true, 50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + (c.myModels ? " my models" : " catalog"));
        prefs()->SetString("ModelIconPreviewSize", c.size);
        list().PrepareMyModels(c.myModels);
        EXPECT_EQ(list().headingVisible(), c.myModels);
        EXPECT_EQ(list().isMyModelsMode(), c.myModels);
        EXPECT_EQ(list().columnWidths(), c.myModels ? "35%,25%,40%" : "100%");
        EXPECT_EQ(list().defaultRowHeight(), c.height);
        EXPECT_EQ(list().textOffset(nullptr, 0), c.offset);
    }
}

TEST_F(ModelListControlTest, MissingIconSizeIsStoredAsLarge) {
    list().PrepareMyModels(false);
    EXPECT_EQ(prefs()->GetString("ModelIconPreviewSize", "x"), "Large");
    EXPECT_EQ(list().defaultRowHeight(), 56);
}

TEST_F(ModelListControlTest, DateSortComparesNumbers) {
    addRow("Dated", "", "20121023");
    addRow("Undated", "", "0");
    addRow("Short", "", "9");
    addRow("Older", "", "19980506");
    const struct {
        int direction;
        QStringList names;
    } cases[] = {{1, {"Undated", "Short", "Older", "Dated"}},
                 {-1, {"Dated", "Older", "Short", "Undated"}},
                 {0, {"Dated", "Older", "Short", "Undated"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        prefs()->SetInteger("SortDirection", c.direction);
        list().SortModelsByDate();
        EXPECT_EQ(list().sortedColumn(), 5);
        EXPECT_EQ(column(0), c.names);
    }
}

TEST_F(ModelListControlTest, KeptColumnSortIsApplied) {
    list().PrepareMyModels(true);
    list().addRow(QStringList{"b", "2", "x"});
    list().addRow(QStringList{"a", "3", "y"});
    list().addRow(QStringList{"C", "1", "z"});
    list().GetColumnSortInfo();
    EXPECT_EQ(column(0), (QStringList{"a", "b", "C"}));
    EXPECT_EQ(prefs()->GetInteger("MainWindowSortedColumn", 9), 0);
    EXPECT_EQ(prefs()->GetInteger("MainWindowColumnSortDirection", 9), 1);
    prefs()->SetInteger("MainWindowSortedColumn", 1);
    prefs()->SetInteger("MainWindowColumnSortDirection", -1);
    list().GetColumnSortInfo();
    EXPECT_EQ(column(1), (QStringList{"3", "2", "1"}));
}

TEST_F(ModelListControlTest, HeadingClicksKeepColumnAndDirection) {
    list().PrepareMyModels(true);
    list().addRow(QStringList{"b", "2", "x"});
    list().addRow(QStringList{"a", "1", "y"});
    window->show();
    const auto click = [this](int column) {
        QHeaderView* heading = list().header();
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                          QPoint(heading->sectionViewportPosition(column) + 5, 5));
        return std::pair(prefs()->GetInteger("MainWindowSortedColumn", 9),
                         prefs()->GetInteger("MainWindowColumnSortDirection", 9));
    };
    EXPECT_EQ(click(1), std::pair(qint64(1), qint64(1)));
    EXPECT_EQ(column(1), (QStringList{"1", "2"}));
    EXPECT_EQ(click(1), std::pair(qint64(1), qint64(-1)));
    EXPECT_EQ(column(1), (QStringList{"2", "1"}));
    EXPECT_EQ(click(1), std::pair(qint64(1), qint64(1)));
}

TEST_F(ModelListControlTest, DrawBackGroundOnlyKeepsTheFlag) {
    list().DrawBackGround(true);
    EXPECT_TRUE(list().AlternateRows);
}

}  // namespace

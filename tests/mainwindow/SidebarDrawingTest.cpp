#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include "SidebarFixture.h"
#include "kit/ToolbarItem.h"
#include "mainwindow/FSGradientListbox.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SidebarRow.h"
#include "shell/AppearancePalettes.h"
#include "shell/InterfaceMethods.h"
#include "shell/Menu.h"

namespace {

using test::SidebarTest;

const QColor kAccent(10, 120, 200);

// A sidebar list of its own, three rows, the second selected.
class SidebarListDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        InterfaceMethods::MWSelectionColor = kAccent;
        usePalette(shell::lightPalette());
        list.setColumnWidths("100%");
        list.setDefaultRowHeight(24);
        list.resize(220, 120);
        for (const char* text : {"All Models", "History", "Nothing"}) {
            list.addRow(QStringList{text, ""});
        }
        list.setRowTag(0, "sb.allmodels");
        list.setRowTag(1, "sb.history");
        list.setRowTag(2, "sb.unknown");
        list.setSelectedRow(1);
    }

    void TearDown() override { QApplication::setPalette(QPalette()); }

    // The application's palette decides the appearance.
    static void usePalette(const QPalette& palette) { QApplication::setPalette(palette); }

    void showActive() {
        list.show();
        list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    }

    void showInactive() {
        list.show();
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }

    // The colour in the middle of the selected row's highlight, and just left of it.
    QColor highlightAt(int x) { return list.viewport()->grab().toImage().pixelColor(x, 24 + 12); }

    FSGradientListbox list{2};
    QWidget other;
};

TEST_F(SidebarListDrawing, ActiveWindowHighlightsInTheAccentColour) {
    showActive();
    EXPECT_EQ(highlightAt(110), kAccent);
    EXPECT_NE(highlightAt(1), kAccent);
    EXPECT_NE(highlightAt(218), kAccent);
}

TEST_F(SidebarListDrawing, InactiveWindowHighlightsInGrey) {
    showInactive();
    EXPECT_EQ(highlightAt(110), QColor(171, 168, 167));
    usePalette(shell::darkPalette());
    EXPECT_EQ(highlightAt(110), QColor(80, 80, 78));
}

TEST_F(SidebarListDrawing, DisabledListHighlightsInGrey) {
    showActive();
    list.setEnabled(false);
    EXPECT_EQ(highlightAt(110), QColor(171, 168, 167));
}

TEST_F(SidebarListDrawing, TextIsWhiteWhenSelectedOrDark) {
    QImage image(220, 24, QImage::Format_ARGB32);
    QPainter g(&image);
    QFont bold = g.font();
    bold.setBold(true);
    g.setFont(bold);
    list.CellTextPaint(g, 0, 0, QPoint(22, 16), QSize(220, 24));
    EXPECT_EQ(g.pen().color(), QColor(0, 0, 0));
    EXPECT_FALSE(g.font().bold());
    list.CellTextPaint(g, 1, 0, QPoint(22, 16), QSize(220, 24));
    EXPECT_EQ(g.pen().color(), QColor(255, 255, 255));
    usePalette(shell::darkPalette());
    list.CellTextPaint(g, 0, 1, QPoint(22, 16), QSize(220, 24));
    EXPECT_EQ(g.pen().color(), QColor(255, 255, 255));
}

// The rows of the image that hold a painted pixel.
std::pair<int, int> paintedRows(const QImage& image) {
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

TEST_F(SidebarListDrawing, IconIsEighteenPixelsHighBelowThreePixels) {
    ASSERT_FALSE(sidebar::RowIcon("sb.history").isNull());
    for (const int height : {24, 26}) {
        QImage image(220, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter g(&image);
        EXPECT_FALSE(list.CellTextPaint(g, 1, 0, QPoint(22, 16), QSize(220, height)));
        g.end();
        const auto [top, bottom] = paintedRows(image);
        EXPECT_GE(top, 3) << height;
        EXPECT_LE(bottom, 20) << height;
        EXPECT_LE(paintedRows(image.copy(22, 0, 198, height)).first, -1) << height;
    }
}

TEST_F(SidebarListDrawing, ATagWithoutPictureDrawsNoIcon) {
    QImage image(220, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter g(&image);
    EXPECT_FALSE(list.CellTextPaint(g, 2, 0, QPoint(22, 16), QSize(220, 24)));
    g.end();
    EXPECT_EQ(paintedRows(image).first, -1);
}

struct SizeStepCase {
    QString step;
    int textSize;
    int rowHeight;
};

class SizeSteps : public SidebarListDrawing, public ::testing::WithParamInterface<SizeStepCase> {};

TEST_P(SizeSteps, SetTextSizeAndRowHeight) {
    list.RefreshForSBSize(GetParam().step);
    EXPECT_EQ(list.font().pixelSize(), GetParam().textSize);
    EXPECT_EQ(list.defaultRowHeight(), GetParam().rowHeight);
}

INSTANTIATE_TEST_SUITE_P(Steps, SizeSteps,
                         ::testing::Values(SizeStepCase{"1", 11, 24}, SizeStepCase{"2", 13, 26},
                                           SizeStepCase{"3", 13, 26},
                                           SizeStepCase{"other", 11, 24}));

TEST_F(SidebarTest, SourceTextSetsTheSidebarWidthAndRows) {
    MainWindow& w = *window();
    w.CheckSourceText();
    EXPECT_EQ(w.clist->width(), 220);
    EXPECT_EQ(w.clist->defaultRowHeight(), 24);
    EXPECT_EQ(w.mmlist->font().pixelSize(), 11);
    EXPECT_TRUE(filling.calls.contains("SetTextSizes(13, 11)"));

    prefs()->SetString("SourceText", "large");
    w.CheckSourceText();
    EXPECT_EQ(w.clist->width(), 230);
    EXPECT_EQ(w.mmlist->width(), 230);
    EXPECT_EQ(w.clist->defaultRowHeight(), 26);
    EXPECT_EQ(w.mmlist->font().pixelSize(), 13);
    EXPECT_EQ(w.ModelsPanel->x(), 230);

    prefs()->SetString("SourceText", "Small");
    w.CheckSourceText();
    EXPECT_EQ(w.clist->width(), 220);
    EXPECT_EQ(w.ModelsPanel->x(), 220);
}

// Every row's name fits the list (beside its scroll bar), at both text sizes, with every
// group open.
TEST_F(SidebarTest, EveryRowNameFitsTheSidebar) {
    MainWindow& w = *window();
    for (const char* size : {"Small", "Large"}) {
        prefs()->SetString("SourceText", size);
        w.CheckSourceText();
        for (int row = 0; row < w.clist->rowCount(); ++row) {
            if (w.clist->isFolder(row)) {
                w.clist->setRowExpanded(row, true);
            }
        }
        for (FSGradientListbox* list : {w.clist, w.mmlist}) {
            const bool scrolls = list->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
            const int room = list->width() -
                             (scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
            const QFontMetrics metrics(list->font());
            for (int row = 0; row < list->rowCount(); ++row) {
                const QTreeWidgetItem* item = list->rowItem(row);
                const int left = list->visualItemRect(item).left() + list->textOffset(item, 0);
                EXPECT_LE(left + metrics.horizontalAdvance(list->cell(row, 0)), room)
                    << size << " " << list->cell(row, 0).toStdString();
            }
        }
    }
}

TEST_F(SidebarTest, SummaryIsEnabledOnlyWithACollection) {
    MainWindow& w = *window();
    kit::ToolbarItem* summary = w.MainToolbar->BtInsightsItem;
    ASSERT_NE(summary, nullptr);
    w.CheckSourceText();
    EXPECT_FALSE(summary->isEnabled());
    summary->setItemHidden(false);
    EXPECT_FALSE(summary->isEnabled()) << "shown with the My Models list, still disabled";
    addMyModel("e0", "model-a", false);
    w.CheckSourceText();
    EXPECT_TRUE(summary->isEnabled());
}

TEST_F(SidebarTest, SummaryMenuItemNeedsTheMyModelsListAndACollection) {
    MainWindow& w = *window();
    w.show();
    Menu bar;
    const auto summaryEnabled = [&bar] {
        bar.enableMenuItems();
        return bar.findItem("FileMMInsights")->isEnabled();
    };
    plistDict* location = prefs()->child("WindowLocations")->child("MainWindow");
    location->SetString("LastList", "My Models");
    EXPECT_FALSE(summaryEnabled());
    addMyModel("e0", "model-a", false);
    EXPECT_TRUE(summaryEnabled());
    EXPECT_TRUE(w.MainToolbar->BtInsightsItem->isEnabled());
    location->SetString("LastList", "Categories");
    EXPECT_FALSE(summaryEnabled());
}

}  // namespace

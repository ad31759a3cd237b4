#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "shell/InterfaceMethods.h"
#include "smartcategories/SCConditionsListbox.h"

namespace {

// The attribute field in the light and the dark appearance: its text colour and its
// background, which never shows the selection.
TEST(SCConditionsListbox, DrawsInTheAppearancesColoursAndNeverHighlights) {
    const QPalette saved = QApplication::palette();
    InterfaceMethods::RowColorEven = QColor(250, 250, 250);
    InterfaceMethods::RowColorOdd = QColor(40, 40, 40);
    SCConditionsListbox field;
    field.addRow(QStringList{"Processor Type", "Processor"});

    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        QPalette palette = saved;
        palette.setColor(QPalette::Window, dark ? Qt::black : Qt::white);
        palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        QApplication::setPalette(palette);

        for (const bool selected : {false, true}) {
            field.setRowSelected(0, selected);
            QImage cell(40, 20, QImage::Format_RGB32);
            QPainter g(&cell);
            EXPECT_EQ(field.Event_CellBackgroundPaint(g, 0, cell.size()), selected);
            EXPECT_FALSE(field.Event_CellTextPaint(g, 0, 1));
            EXPECT_EQ(g.pen().color(), dark ? QColor(Qt::white) : QColor(Qt::black));
            g.end();
            EXPECT_EQ(cell.pixelColor(30, 10),
                      dark ? InterfaceMethods::RowColorOdd : InterfaceMethods::RowColorEven);
        }
    }
    QApplication::setPalette(saved);
}

}  // namespace

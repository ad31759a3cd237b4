#include "smartcategories/AlternatingListbox.h"

#include "shell/InterfaceMethods.h"
#include "smartcategories/RowIcon.h"

AlternatingListbox::AlternatingListbox(int columnCount, QWidget* parent)
    : kit::ListBox(columnCount, parent) {
    onCellTextPaint([this](QPainter& g, int row, int column, QPoint, QSize) {
        return Event_CellTextPaint(g, row, column);
    });
    onCellBackgroundPaint([this](QPainter& g, int row, int, QSize cellSize) {
        return Event_CellBackgroundPaint(g, row, cellSize);
    });
}

bool AlternatingListbox::Event_CellTextPaint(QPainter& g, int row, int column) {
    if (column != 0) {
        return false;
    }
    const QPixmap icon = smartcategories::RowIcon(rowTag(row).toString(), UseRetinaGraphics);
    if (!icon.isNull()) {
        g.drawPixmap(QRect(0, 2, 16, 16), icon);
    }
    return false;
}

bool AlternatingListbox::Event_CellBackgroundPaint(QPainter& g, int row, QSize cellSize) {
    if (AlternateRows) {
        g.fillRect(QRect(QPoint(), cellSize),
                   row % 2 == 0 ? InterfaceMethods::RowColorEven : InterfaceMethods::RowColorOdd);
    }
    return false;
}

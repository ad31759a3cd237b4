#include "smartcategories/SCConditionsListbox.h"

#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"
#include "smartcategories/RowIcon.h"

SCConditionsListbox::SCConditionsListbox(QWidget* parent) : kit::ListBox(2, parent) {
    onCellTextPaint([this](QPainter& g, int row, int column, QPoint, QSize) {
        return Event_CellTextPaint(g, row, column);
    });
    onCellBackgroundPaint([this](QPainter& g, int row, int, QSize cellSize) {
        return Event_CellBackgroundPaint(g, row, cellSize);
    });
}

bool SCConditionsListbox::Event_CellTextPaint(QPainter& g, int row, int column) {
    g.setPen(shell::isDarkAppearance() ? Qt::white : Qt::black);
    if (column != 0) {
        return false;
    }
    const QPixmap icon = smartcategories::RowIcon(rowTag(row).toString(), UseRetinaGraphics);
    if (!icon.isNull()) {
        g.drawPixmap(QRect(0, 2, 16, 16), icon);
    }
    return false;
}

bool SCConditionsListbox::Event_CellBackgroundPaint(QPainter& g, int row, QSize cellSize) {
    g.fillRect(QRect(QPoint(), cellSize), shell::isDarkAppearance()
                                              ? InterfaceMethods::RowColorOdd
                                              : InterfaceMethods::RowColorEven);
    return isRowSelected(row);
}

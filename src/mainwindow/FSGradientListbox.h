#pragma once

#include "kit/ListBox.h"

// The list box of the sidebar's two lists.
class FSGradientListbox : public kit::ListBox {
    Q_OBJECT

  public:
    explicit FSGradientListbox(int columnCount, QWidget* parent = nullptr);

    // Cell drawing: a rounded selection highlight in column 0, the icon of the row's tag and
    // the text colours of the appearance. The list shows what lies behind it elsewhere.
    bool CellBackgroundPaint(QPainter& g, int row, int column, QSize cellSize);
    bool CellTextPaint(QPainter& g, int row, int column, QPoint text, QSize cellSize);
    // "2" and "3": the system's regular text size and 26-pixel rows; any other step the
    // small text size and 24-pixel rows.
    void RefreshForSBSize(const QString& sizeStep);

    // The highlight colour: the accent colour while the window is active and the list
    // enabled, a grey of the appearance otherwise.
    QColor SelectionHighlightColor() const;
};

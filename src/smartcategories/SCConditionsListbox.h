#pragma once

#include "kit/ListBox.h"

// The attribute field of a Smart Category condition: one row with the sidebar icon its tag
// names, drawn 16 × 16 at the start of column 0, in the label colour of the appearance on
// a plain background that shows no selection.
class SCConditionsListbox : public kit::ListBox {
    Q_OBJECT

  public:
    explicit SCConditionsListbox(QWidget* parent = nullptr);

    bool UseRetinaGraphics = false;

    bool Event_CellTextPaint(QPainter& g, int row, int column);
    bool Event_CellBackgroundPaint(QPainter& g, int row, QSize cellSize);
};

#pragma once

#include "kit/ListBox.h"

// A list that draws the sidebar icon named by each row's tag, 16 × 16, at the start of the
// text area of column 0, on rows of alternating colours. Its users indent the text of
// column 0 by 20 points to make room for the icon.
class AlternatingListbox : public kit::ListBox {
    Q_OBJECT

  public:
    explicit AlternatingListbox(int columnCount = 1, QWidget* parent = nullptr);

    bool AlternateRows = true;
    bool UseRetinaGraphics = false;
    bool HasCheckbox = false;

    bool Event_CellTextPaint(QPainter& g, int row, int column);
    bool Event_CellBackgroundPaint(QPainter& g, int row, QSize cellSize);
};

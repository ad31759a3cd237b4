#pragma once

#include <QPainter>
#include <functional>

#include "kit/ListBox.h"

// The list box of the main window's model list. It shows catalog models (one column, no
// heading, icon and name with the years below) or, with its heading shown, the user's My
// Models entries in three columns. It paints every cell itself: alternating fills, the
// colour-label dot of a labelled row, the icon and the texts.
class ModelList : public kit::ListBox {
    Q_OBJECT

  public:
    explicit ModelList(int columnCount, QWidget* parent = nullptr);

    // Set by DrawBackGround; rows alternate whatever it says.
    bool AlternateRows = false;
    // Text sizes in points: the cell texts, and the years lines of catalog rows.
    qint64 ModelNameSource = 11;
    qint64 ModelPreviewSource = 11;
    // Whether the main window is active; selected rows of the light appearance follow it.
    bool IsActiveWindow = true;

    // Raised at the end of the background painting; its answer becomes the list's, and
    // without a handler the background counts as not painted.
    CellBackgroundPaintHandler CellBackgroundPaint;

    // The list box's paint events.
    bool Event_CellBackgroundPaint(QPainter& g, int row, int column, QSize cellSize);
    bool Event_CellTextPaint(QPainter& g, int row, int column, QPoint text, QSize cellSize);

    // True switches to the My Models layout, false to the catalog layout.
    void PrepareMyModels(bool myModels);
    // Sorts by the kept column and direction (MainWindowSortedColumn,
    // MainWindowColumnSortDirection).
    void GetColumnSortInfo();
    void DrawBackGround(bool alternate);
    // Sorts by the date key in the order of SortDirection.
    void SortModelsByDate();

    // My Models mode is the one that shows the heading.
    bool isMyModelsMode() const { return headingVisible(); }
    // The colour label of a row's UUID (cell 4) in the annotations; 1 for none. The read
    // leaves an entry behind, as every labelled read does.
    int rowLabel(int row) const;

    static constexpr int kDateColumn = 5;
    static constexpr int kUUIDColumn = 4;

  private:
    bool rowMayHaveLabel(int row, int column) const;
    int textRightEdge(int row, int column, QSize cellSize) const;
    void paintLabelDot(QPainter& g, int row, QSize cellSize) const;
    void paintIcon(QPainter& g, int row) const;
    std::optional<qint64> dateKey(int row, int column) const;
};

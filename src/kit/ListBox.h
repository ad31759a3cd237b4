#pragma once

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

// A multi-column list whose rows are addressed by their position among the visible rows,
// counted from 0 with the children of expanded folders included.
//
// Columns take widths in pixels, percent or shares ("35%,25%,40%", "120,*"); a column that
// gets no width is hidden and its cells keep their values. Every cell may carry a tag and
// every row a row tag. A folder row can be expanded while it has no children: the rows
// added while ExpandRow is handled become its children, directly below it, and
// collapsing removes them. Owner drawing goes through the cell paint handlers, whose
// painter has its origin at the cell's top-left corner and is clipped to the cell.
class ListBox : public QTreeWidget {
    Q_OBJECT

  public:
    enum Role { CellTagRole = Qt::UserRole + 1, RowTagRole, TextOffsetRole };
    enum class SortDirection { Descending = -1, None = 0, Ascending = 1 };

    // Answer true when the handler painted the cell's background, so the list paints
    // none; it is also asked for the empty row positions below the last row.
    using CellBackgroundPaintHandler =
        std::function<bool(QPainter& g, int row, int column, QSize cellSize)>;
    // `text` is where the list would draw the cell's text (x after the text offset, y the
    // baseline). Answer true when the handler drew the text; otherwise the list draws it
    // with the painter's pen and font as the handler left them.
    using CellTextPaintHandler =
        std::function<bool(QPainter& g, int row, int column, QPoint text, QSize cellSize)>;
    // The number a row sorts by in the column. Two rows that both have one compare by
    // them; otherwise by their cell texts, ignoring letter case. Asked once per row and sort.
    using SortKeyHandler = std::function<std::optional<qint64>(int row, int column)>;
    // Called after a heading click has set the column's direction; true skips the sort.
    using SortColumnHandler = std::function<bool(int column)>;
    // True keeps the press or key from the list.
    using MouseDownHandler = std::function<bool(const QMouseEvent& event)>;
    using KeyDownHandler = std::function<bool(const QKeyEvent& event)>;
    // Fills what a drag of the row carries; false refuses the drag.
    using DragRowHandler = std::function<bool(int row, QMimeData& drag)>;
    // Something dropped on the list; true takes it.
    using DropObjectHandler = std::function<bool(const QMimeData& drop)>;

    // A cell tag made the first time anything reads it; see setCellTagOnFirstRead.
    using CellTagMaker = std::function<QVariant()>;

    explicit ListBox(int columnCount = 1, QWidget* parent = nullptr);
    ~ListBox() override;

    // Columns
    void setColumnWidths(const QString& widths);
    QString columnWidths() const { return columnWidths_; }
    // Where the text starts in the column's cells (4 pixels unless set); a row's own
    // offset for a cell comes first.
    void setColumnTextOffset(int column, int pixels);
    void setHeading(int column, const QString& text);
    QString heading(int column) const;
    void setHeadingVisible(bool visible);
    bool headingVisible() const;

    // Rows. Adding returns the new row's position.
    int addRow(const QStringList& cells);
    // Appends copies of rows of another list (all cells, cell tags and row tag) at the end,
    // in one step: far quicker than adding them one by one.
    void addRowCopies(const ListBox& source, const std::vector<int>& rows);
    // Copies of rows kept apart from any list, for lists to append later. Each holds all
    // cells, cell tags and the row tag, sharing their values with the row it was taken from
    // until either side changes them.
    using DetachedRows = std::vector<std::unique_ptr<QTreeWidgetItem>>;
    DetachedRows detachedRowCopies() const;
    void addRowCopies(const DetachedRows& source, const std::vector<int>& rows);
    int addRow(const QString& text) { return addRow(QStringList{text}); }
    // Rows made apart from any list, then appended to one in a single step: far quicker than
    // adding them one by one. A new row is addressed by its place among the new rows.
    class NewRows {
      public:
        NewRows() = default;
        ~NewRows();
        NewRows(const NewRows&) = delete;
        NewRows& operator=(const NewRows&) = delete;

        int add(const QStringList& cells);
        // As the list's own setters do for a row it holds.
        void setCellTagOnFirstRead(int row, int column, CellTagMaker make);
        void setRowTag(int row, const QVariant& tag);

      private:
        friend class ListBox;
        QList<QTreeWidgetItem*> items_;
    };
    // Appends the new rows at the end, leaving `rows` empty.
    void appendNewRows(NewRows& rows);
    int addFolder(const QStringList& cells);
    int addFolder(const QString& text) { return addFolder(QStringList{text}); }
    int lastAddedRow() const { return lastAddedRow_; }
    void removeRow(int row);
    void removeAllRows();
    int rowCount() const;
    QTreeWidgetItem* rowItem(int row) const;
    int rowOf(const QTreeWidgetItem* item) const;
    // The row under a point of the list's viewport (where its mouse events are), or -1.
    int rowAt(QPoint position) const;

    bool isFolder(int row) const;
    bool rowExpanded(int row) const;
    // Expanding raises ExpandRow at once, collapsing removes the children first.
    void setRowExpanded(int row, bool expanded);
    // Shows the disclosure triangles of top-level folders.
    void setExpandableRows(bool expandable) { setRootIsDecorated(expandable); }

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QVariant cellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant& tag);
    // A tag made the first time anything reads it (mostly the painting of the row), so a
    // row that never scrolls into view never pays for it. Reads see what setCellTag(row,
    // column, make()) would have given; copies of the row share the one made value.
    void setCellTagOnFirstRead(int row, int column, CellTagMaker make);
    QVariant rowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);
    void setCellTextOffset(int row, int column, int pixels);
    // A check-box cell shows a box before its text, which a click ticks or unticks.
    void setCellCheckBox(int row, int column);
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);
    int textOffset(const QTreeWidgetItem* item, int column) const;

    // Selection
    void setMultipleSelection(bool multiple);
    // The user cannot take away the last selected row.
    void setRequiresSelection(bool required) { requiresSelection_ = required; }
    // The lowest selected row, or -1.
    int selectedRow() const;
    // Selects only that row (-1: none) and raises Change, even when nothing changed.
    void setSelectedRow(int row);
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);
    QList<int> selectedRows() const;

    // Re-ordering: the user drags top-level rows to new places within the list; each row
    // keeps its cells, hidden cells, tags and check boxes.
    void setRowsReorderable(bool reorderable);
    // Moves the row so that it stands before the row now at `before` (rowCount(): last).
    void moveRow(int row, int before);

    // Dragging rows out of the list, to other controls or programs: the handler says what
    // the drag carries.
    void onDragRow(DragRowHandler handler);
    // What a drag of the row carries; nullptr when there is no handler or it refuses.
    std::unique_ptr<QMimeData> dragData(int row) const;
    // Drops on the list: only drags that carry one of the formats are let in.
    void onDropObject(const QStringList& acceptedFormats, DropObjectHandler handler);

    // Sorting. Columns sort ascending until told otherwise; a column whose direction is
    // None is never sorted.
    int sortedColumn() const { return sortedColumn_; }
    void setSortedColumn(int column) { sortedColumn_ = column; }
    SortDirection columnSortDirection(int column) const;
    void setColumnSortDirection(int column, SortDirection direction);
    void sort();
    void onSortKey(SortKeyHandler handler) { sortKey_ = std::move(handler); }
    void onSortColumn(SortColumnHandler handler) { sortColumn_ = std::move(handler); }

    // Look
    void setDefaultRowHeight(int pixels);  // -1: from the font
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setTextSize(int pixels);
    // Shown in the middle of the list while it has no rows; empty shows nothing.
    void setEmptyText(const QString& text);
    QString emptyText() const { return emptyText_; }
    // The first row shown at the top.
    int scrollPosition() const;
    void setScrollPosition(int row);
    // Repaints one cell; -1 for row or column takes all of them.
    void invalidateCell(int row, int column);

    void onCellBackgroundPaint(CellBackgroundPaintHandler handler) {
        cellBackgroundPaint_ = std::move(handler);
    }
    void onCellTextPaint(CellTextPaintHandler handler) { cellTextPaint_ = std::move(handler); }
    void onMouseDown(MouseDownHandler handler) { mouseDown_ = std::move(handler); }
    void onKeyDown(KeyDownHandler handler) { keyDown_ = std::move(handler); }

  signals:
    void Change();
    void ExpandRow(int row);
    void CollapseRow(int row);
    void DoubleClick();
    // The user has dragged a row to a new place.
    void RowsReordered();

  protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    friend class ListBoxDelegate;
    friend class ListBoxItem;

    int addItem(QTreeWidgetItem* item);
    void appendRows(const QList<QTreeWidgetItem*>& items);
    template <typename Removal>
    void removeKeepingSelection(Removal removal);
    void applyColumnWidths();
    void ensureRows() const;
    void collectRows(QTreeWidgetItem* item) const;
    void folderExpanded(QTreeWidgetItem* item);
    void folderCollapsed(QTreeWidgetItem* item);
    void reportSelectionChange();
    void headingClicked(int column);
    void setSortKeys(int column);
    std::optional<qint64> keyOf(const QTreeWidgetItem* item, int column) const;
    bool rowLess(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
    void paintEmptyRows();
    void paintEmptyText();
    int emptyRowHeight() const;
    bool paintCellBackground(QPainter& g, int row, int column, const QRect& cell) const;
    bool paintCellText(QPainter& g, int row, int column, QPoint text, const QRect& cell) const;
    bool isOwnRowDrag(const QDropEvent& event) const;
    bool acceptsDrop(const QMimeData* data) const;

    QString columnWidths_;
    std::vector<int> columnTextOffsets_;
    std::vector<SortDirection> sortDirections_;
    int sortedColumn_ = -1;
    int sortingColumn_ = -1;
    int defaultRowHeight_ = -1;
    QString emptyText_;
    bool requiresSelection_ = false;
    bool changeSuppressed_ = false;
    bool rowsReorderable_ = false;

    mutable QList<QTreeWidgetItem*> rows_;
    mutable QHash<const QTreeWidgetItem*, int> rowIndex_;
    mutable bool rowsDirty_ = true;
    std::vector<QTreeWidgetItem*> expanding_;
    int lastAddedRow_ = -1;

    CellBackgroundPaintHandler cellBackgroundPaint_;
    CellTextPaintHandler cellTextPaint_;
    SortKeyHandler sortKey_;
    SortColumnHandler sortColumn_;
    MouseDownHandler mouseDown_;
    KeyDownHandler keyDown_;
    DragRowHandler dragRow_;
    DropObjectHandler dropObject_;
    QStringList acceptedDropFormats_;
};

}  // namespace kit

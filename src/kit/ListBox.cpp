#include "kit/ListBox.h"

#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/Fonts.h"
#include "kit/ListBoxDelegate.h"

namespace kit {

// A cell tag made on its first read, then kept.
class DeferredCellTag {
  public:
    DeferredCellTag(int column, ListBox::CellTagMaker make)
        : column_(column), make_(std::move(make)) {}

    int column() const { return column_; }
    const QVariant& value() {
        if (make_) {
            value_ = make_();
            make_ = nullptr;
        }
        return value_;
    }

  private:
    int column_;
    ListBox::CellTagMaker make_;
    QVariant value_;
};

// A row that sorts through its list's comparison, holding its sort key during a sort.
class ListBoxItem : public QTreeWidgetItem {
  public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;

    explicit ListBoxItem(const QStringList& cells) : QTreeWidgetItem(cells, kType) {}
    // A copy of another list's row: its texts and every value it holds.
    // A copy's type is the plain item's, so copies are told by their class.
    explicit ListBoxItem(const QTreeWidgetItem& other) : QTreeWidgetItem(other) {
        if (const auto* row = dynamic_cast<const ListBoxItem*>(&other)) {
            deferredTag_ = row->deferredTag_;
        }
    }

    static ListBoxItem* of(QTreeWidgetItem* item) {
        return item->type() == kType ? static_cast<ListBoxItem*>(item) : nullptr;
    }
    static const ListBoxItem* of(const QTreeWidgetItem* item) {
        return item->type() == kType ? static_cast<const ListBoxItem*>(item) : nullptr;
    }

    bool operator<(const QTreeWidgetItem& other) const override {
        const auto* list = static_cast<const ListBox*>(treeWidget());
        return list != nullptr ? list->rowLess(this, &other) : QTreeWidgetItem::operator<(other);
    }

    void deferCellTag(int column, ListBox::CellTagMaker make) {
        deferredTag_ = std::make_shared<DeferredCellTag>(column, std::move(make));
    }

    QVariant data(int column, int role) const override {
        if (role == ListBox::CellTagRole && deferredTag_ && deferredTag_->column() == column) {
            return deferredTag_->value();
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override {
        if (role == ListBox::CellTagRole && deferredTag_ && deferredTag_->column() == column) {
            deferredTag_.reset();
        }
        QTreeWidgetItem::setData(column, role, value);
    }

    std::optional<qint64> sortKey;

  private:
    std::shared_ptr<DeferredCellTag> deferredTag_;
};

namespace {

constexpr int defaultTextOffset = 4;

struct ColumnWidth {
    enum Kind { Pixels, Percent, Share } kind = Share;
    double amount = 1;
};

ColumnWidth parseWidth(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("*")) {
        return {};
    }
    if (t.endsWith('%')) {
        return {ColumnWidth::Percent, t.chopped(1).toDouble()};
    }
    if (t.endsWith('*')) {
        return {ColumnWidth::Share, t.chopped(1).toDouble()};
    }
    return {ColumnWidth::Pixels, t.toDouble()};
}

// Pixels, then percent of the whole width (rounded so that 100% fills it exactly), then
// what is left shared out by weight; columns the text does not mention take one share.
std::vector<int> resolveWidths(const QString& text, int columnCount, int available) {
    std::vector<ColumnWidth> requested(columnCount);
    const QStringList parts = text.split(',');
    for (int i = 0; i < columnCount && i < parts.size(); ++i) {
        requested[i] = parseWidth(parts[i]);
    }
    std::vector<int> widths(columnCount, 0);
    double percentSoFar = 0;
    int used = 0;
    double shares = 0;
    for (int i = 0; i < columnCount; ++i) {
        const ColumnWidth& want = requested[i];
        if (want.kind == ColumnWidth::Pixels) {
            widths[i] = int(want.amount);
        } else if (want.kind == ColumnWidth::Percent) {
            const auto edge = [available](double percent) {
                return int(std::lround(percent * available / 100.0));
            };
            widths[i] = edge(percentSoFar + want.amount) - edge(percentSoFar);
            percentSoFar += want.amount;
        } else {
            shares += want.amount;
            continue;
        }
        used += widths[i];
    }
    const int left = std::max(0, available - used);
    for (int i = 0; i < columnCount; ++i) {
        if (requested[i].kind == ColumnWidth::Share && shares > 0) {
            widths[i] = int(left * requested[i].amount / shares);
        }
    }
    return widths;
}

// A row of this kind with the other row's texts and every value it holds, which it shares.
QTreeWidgetItem* copyOfRow(const QTreeWidgetItem& row) {
    auto* copy = new ListBoxItem(row);
    copy->setChildIndicatorPolicy(row.childIndicatorPolicy());
    return copy;
}

// Case is ignored, as in every text comparison of the program.
int compareTexts(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive);
}

}  // namespace

ListBox::ListBox(int columnCount, QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(columnCount);
    setItemDelegate(new ListBoxDelegate(*this));
    setRootIsDecorated(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);

    const auto markDirty = [this] { rowsDirty_ = true; };
    connect(model(), &QAbstractItemModel::rowsInserted, this, markDirty);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, markDirty);
    connect(model(), &QAbstractItemModel::rowsMoved, this, markDirty);
    connect(model(), &QAbstractItemModel::layoutChanged, this, markDirty);
    connect(model(), &QAbstractItemModel::modelReset, this, markDirty);
    connect(this, &QTreeWidget::itemExpanded, this, &ListBox::folderExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &ListBox::folderCollapsed);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &ListBox::reportSelectionChange);
    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::headingClicked);
    connect(header(), &QHeaderView::sectionCountChanged, this, &ListBox::applyColumnWidths);
}

// The model and the header outlive this part of the object: QWidget deletes them later,
// and the model reports its reset while it goes.
ListBox::~ListBox() {
    disconnect(model(), nullptr, this, nullptr);
    disconnect(header(), nullptr, this, nullptr);
}

// Columns

void ListBox::setColumnWidths(const QString& widths) {
    columnWidths_ = widths;
    applyColumnWidths();
}

void ListBox::applyColumnWidths() {
    const std::vector<int> widths =
        resolveWidths(columnWidths_, columnCount(), viewport()->width());
    for (int column = 0; column < int(widths.size()); ++column) {
        setColumnHidden(column, widths[column] <= 0);
        if (widths[column] > 0) {
            header()->resizeSection(column, widths[column]);
        }
    }
}

void ListBox::setColumnTextOffset(int column, int pixels) {
    if (column >= int(columnTextOffsets_.size())) {
        columnTextOffsets_.resize(column + 1, -1);
    }
    columnTextOffsets_[column] = pixels;
    viewport()->update();
}

void ListBox::setHeading(int column, const QString& text) {
    headerItem()->setText(column, text);
}

QString ListBox::heading(int column) const {
    return headerItem()->text(column);
}

void ListBox::setHeadingVisible(bool visible) {
    setHeaderHidden(!visible);
}

bool ListBox::headingVisible() const {
    return !isHeaderHidden();
}

// Rows

int ListBox::addRow(const QStringList& cells) {
    return addItem(new ListBoxItem(cells));
}

int ListBox::addFolder(const QStringList& cells) {
    auto* item = new ListBoxItem(cells);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return addItem(item);
}

void ListBox::addRowCopies(const ListBox& source, const std::vector<int>& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const int row : rows) {
        if (const QTreeWidgetItem* item = source.rowItem(row)) {
            items.append(copyOfRow(*item));
        }
    }
    appendRows(items);
}

ListBox::NewRows::~NewRows() {
    qDeleteAll(items_);
}

int ListBox::NewRows::add(const QStringList& cells) {
    items_.append(new ListBoxItem(cells));
    return int(items_.size()) - 1;
}

void ListBox::NewRows::setCellTagOnFirstRead(int row, int column, CellTagMaker make) {
    static_cast<ListBoxItem*>(items_[row])->deferCellTag(column, std::move(make));
}

void ListBox::NewRows::setRowTag(int row, const QVariant& tag) {
    items_[row]->setData(0, RowTagRole, tag);
}

void ListBox::appendNewRows(NewRows& rows) {
    appendRows(std::exchange(rows.items_, {}));
}

ListBox::DetachedRows ListBox::detachedRowCopies() const {
    ensureRows();
    DetachedRows copies;
    copies.reserve(std::size_t(rows_.size()));
    for (const QTreeWidgetItem* item : rows_) {
        copies.emplace_back(copyOfRow(*item));
    }
    return copies;
}

void ListBox::addRowCopies(const DetachedRows& source, const std::vector<int>& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const int row : rows) {
        if (row >= 0 && std::size_t(row) < source.size()) {
            items.append(copyOfRow(*source[std::size_t(row)]));
        }
    }
    appendRows(items);
}

void ListBox::appendRows(const QList<QTreeWidgetItem*>& items) {
    if (items.isEmpty()) {
        return;
    }
    if (!expanding_.empty()) {
        for (QTreeWidgetItem* item : items) {
            addItem(item);
        }
        return;
    }
    const bool rowsKnown = !rowsDirty_;
    addTopLevelItems(items);
    if (rowsKnown) {
        for (QTreeWidgetItem* item : items) {
            rowIndex_.insert(item, int(rows_.size()));
            rows_.append(item);
        }
        rowsDirty_ = false;
    }
    lastAddedRow_ = rowCount() - 1;
}

int ListBox::addItem(QTreeWidgetItem* item) {
    if (!expanding_.empty()) {
        expanding_.back()->addChild(item);
        lastAddedRow_ = rowOf(item);
        return lastAddedRow_;
    }
    const bool rowsKnown = !rowsDirty_;
    addTopLevelItem(item);
    if (rowsKnown) {
        // Appending at the end keeps the known positions.
        rowIndex_.insert(item, int(rows_.size()));
        rows_.append(item);
        rowsDirty_ = false;
    }
    lastAddedRow_ = rowCount() - 1;
    return lastAddedRow_;
}

// Removing rows selects no other row: the view would move the selection to a neighbour.
// Change is raised once when selected rows went away.
template <typename Removal>
void ListBox::removeKeepingSelection(Removal removal) {
    QList<QPersistentModelIndex> selected;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        selected << index;
    }
    const bool suppressed = changeSuppressed_;
    changeSuppressed_ = true;
    removal();
    QItemSelection kept;
    for (const QPersistentModelIndex& index : selected) {
        if (index.isValid()) {
            kept.select(index, index);
        }
    }
    selectionModel()->select(kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    changeSuppressed_ = suppressed;
    if (kept.size() != selected.size()) {
        reportSelectionChange();
    }
}

void ListBox::removeRow(int row) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        removeKeepingSelection([item] { delete item; });
    }
}

void ListBox::removeAllRows() {
    removeKeepingSelection([this] { clear(); });
    lastAddedRow_ = -1;
}

int ListBox::rowCount() const {
    ensureRows();
    return int(rows_.size());
}

QTreeWidgetItem* ListBox::rowItem(int row) const {
    ensureRows();
    return row >= 0 && row < rows_.size() ? rows_[row] : nullptr;
}

int ListBox::rowOf(const QTreeWidgetItem* item) const {
    ensureRows();
    return rowIndex_.value(item, -1);
}

int ListBox::rowAt(QPoint position) const {
    return rowOf(itemAt(position));
}

void ListBox::ensureRows() const {
    if (!rowsDirty_) {
        return;
    }
    rows_.clear();
    rowIndex_.clear();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        collectRows(topLevelItem(i));
    }
    rowsDirty_ = false;
}

void ListBox::collectRows(QTreeWidgetItem* item) const {
    rowIndex_.insert(item, int(rows_.size()));
    rows_.append(item);
    // Asking a row without children whether it is expanded costs a search of its siblings.
    if (item->childCount() == 0 || !item->isExpanded()) {
        return;
    }
    for (int i = 0; i < item->childCount(); ++i) {
        collectRows(item->child(i));
    }
}

bool ListBox::isFolder(int row) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr && (item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator ||
                               item->childCount() > 0);
}

bool ListBox::rowExpanded(int row) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr && item->isExpanded();
}

void ListBox::setRowExpanded(int row, bool expanded) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setExpanded(expanded);
    }
}

void ListBox::folderExpanded(QTreeWidgetItem* item) {
    rowsDirty_ = true;
    expanding_.push_back(item);
    emit ExpandRow(rowOf(item));
    expanding_.pop_back();
}

void ListBox::folderCollapsed(QTreeWidgetItem* item) {
    removeKeepingSelection([item] { qDeleteAll(item->takeChildren()); });
    rowsDirty_ = true;
    emit CollapseRow(rowOf(item));
}

QString ListBox::cell(int row, int column) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setText(column, text);
    }
}

QVariant ListBox::cellTag(int row, int column) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr ? item->data(column, CellTagRole) : QVariant();
}

void ListBox::setCellTag(int row, int column, const QVariant& tag) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setData(column, CellTagRole, tag);
    }
}

void ListBox::setCellTagOnFirstRead(int row, int column, CellTagMaker make) {
    if (auto* item = dynamic_cast<ListBoxItem*>(rowItem(row))) {
        item->deferCellTag(column, std::move(make));
    }
}

QVariant ListBox::rowTag(int row) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr ? item->data(0, RowTagRole) : QVariant();
}

void ListBox::setRowTag(int row, const QVariant& tag) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setData(0, RowTagRole, tag);
    }
}

void ListBox::setCellTextOffset(int row, int column, int pixels) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setData(column, TextOffsetRole, pixels);
    }
}

void ListBox::setCellCheckBox(int row, int column) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(column, Qt::Unchecked);
    }
}

bool ListBox::cellCheck(int row, int column) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr && item->checkState(column) == Qt::Checked;
}

void ListBox::setCellCheck(int row, int column, bool checked) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        item->setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
    }
}

void ListBox::setRowsReorderable(bool reorderable) {
    rowsReorderable_ = reorderable;
    setDragEnabled(reorderable);
    setAcceptDrops(reorderable);
    setDropIndicatorShown(reorderable);
    setDragDropMode(reorderable ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

void ListBox::moveRow(int row, int before) {
    if (row < 0 || row >= topLevelItemCount() || before < 0 || before > topLevelItemCount()) {
        return;
    }
    QTreeWidgetItem* item = takeTopLevelItem(row);
    insertTopLevelItem(before > row ? before - 1 : before, item);
    rowsDirty_ = true;
    setCurrentItem(item);
}

void ListBox::onDragRow(DragRowHandler handler) {
    dragRow_ = std::move(handler);
    setDragEnabled(true);
    setDefaultDropAction(Qt::CopyAction);
    if (!rowsReorderable_) {
        setDragDropMode(dropObject_ ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
    }
}

std::unique_ptr<QMimeData> ListBox::dragData(int row) const {
    auto data = std::make_unique<QMimeData>();
    if (!dragRow_ || rowItem(row) == nullptr || !dragRow_(row, *data)) {
        return nullptr;
    }
    return data;
}

QMimeData* ListBox::mimeData(const QList<QTreeWidgetItem*>& items) const {
    if (!dragRow_ || rowsReorderable_) {
        return QTreeWidget::mimeData(items);
    }
    return items.isEmpty() ? nullptr : dragData(rowOf(items.first())).release();
}

void ListBox::onDropObject(const QStringList& acceptedFormats, DropObjectHandler handler) {
    acceptedDropFormats_ = acceptedFormats;
    dropObject_ = std::move(handler);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

bool ListBox::acceptsDrop(const QMimeData* data) const {
    return data != nullptr &&
           std::any_of(acceptedDropFormats_.cbegin(), acceptedDropFormats_.cend(),
                       [data](const QString& f) { return data->hasFormat(f); });
}

// A row dragged within a re-orderable list moves, whatever else the list takes.
bool ListBox::isOwnRowDrag(const QDropEvent& event) const {
    return rowsReorderable_ && event.source() == this;
}

void ListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!dropObject_ || isOwnRowDrag(*event)) {
        QTreeWidget::dragEnterEvent(event);
    } else if (acceptsDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!dropObject_ || isOwnRowDrag(*event)) {
        QTreeWidget::dragMoveEvent(event);
    } else if (acceptsDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

// The list moves the dragged row itself and answers the drag as a copy, so the view does
// not remove the row it started from.
void ListBox::dropEvent(QDropEvent* event) {
    if (dropObject_ && !isOwnRowDrag(*event)) {
        if (acceptsDrop(event->mimeData()) && dropObject_(*event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    if (!rowsReorderable_ || event->source() != this) {
        QTreeWidget::dropEvent(event);
        return;
    }
    const int row = selectedRow();
    const QPoint at = event->position().toPoint();
    QTreeWidgetItem* target = itemAt(at);
    int before = target != nullptr ? indexOfTopLevelItem(target) : topLevelItemCount();
    if (target != nullptr && at.y() > visualItemRect(target).center().y()) {
        ++before;
    }
    moveRow(row, before);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit RowsReordered();
}

// The drop has moved the row already: nothing is taken out of the list after the drag, as
// the view would do for a row moved within it.
void ListBox::startDrag(Qt::DropActions supportedActions) {
    if (!rowsReorderable_) {
        QTreeWidget::startDrag(supportedActions);
        return;
    }
    QMimeData* data = mimeData(selectedItems());
    if (data == nullptr) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

int ListBox::textOffset(const QTreeWidgetItem* item, int column) const {
    const QVariant own = item != nullptr ? item->data(column, TextOffsetRole) : QVariant();
    if (own.isValid()) {
        return own.toInt();
    }
    if (column < int(columnTextOffsets_.size()) && columnTextOffsets_[column] >= 0) {
        return columnTextOffsets_[column];
    }
    return defaultTextOffset;
}

// Selection

void ListBox::setMultipleSelection(bool multiple) {
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
}

int ListBox::selectedRow() const {
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void ListBox::setSelectedRow(int row) {
    changeSuppressed_ = true;
    clearSelection();
    if (QTreeWidgetItem* item = rowItem(row)) {
        const QModelIndex index = indexFromItem(item);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    changeSuppressed_ = false;
    emit Change();
}

bool ListBox::isRowSelected(int row) const {
    const QTreeWidgetItem* item = rowItem(row);
    return item != nullptr && item->isSelected();
}

void ListBox::setRowSelected(int row, bool selected) {
    QTreeWidgetItem* item = rowItem(row);
    if (item == nullptr) {
        return;
    }
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Rows;
    if (!selected) {
        flags |= QItemSelectionModel::Deselect;
    } else if (selectionMode() == QAbstractItemView::SingleSelection) {
        flags |= QItemSelectionModel::ClearAndSelect;
    } else {
        flags |= QItemSelectionModel::Select;
    }
    selectionModel()->select(indexFromItem(item), flags);
}

QList<int> ListBox::selectedRows() const {
    QList<int> rows;
    for (const QTreeWidgetItem* item : selectedItems()) {
        const int row = rowOf(item);
        if (row >= 0) {
            rows.append(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ListBox::reportSelectionChange() {
    if (!changeSuppressed_) {
        emit Change();
    }
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QTreeWidget::selectionCommand(index, event);
    if (!requiresSelection_ || !selectionModel()->hasSelection()) {
        return command;
    }
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    const bool takesAway =
        command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle);
    const bool onlySelected = selectionModel()->selectedRows().size() == 1 &&
                              selectionModel()->isRowSelected(index.row(), index.parent());
    return takesAway && onlySelected ? QItemSelectionModel::NoUpdate : command;
}

// Sorting

ListBox::SortDirection ListBox::columnSortDirection(int column) const {
    return column >= 0 && column < int(sortDirections_.size()) ? sortDirections_[column]
                                                               : SortDirection::Ascending;
}

void ListBox::setColumnSortDirection(int column, SortDirection direction) {
    if (column < 0) {
        return;
    }
    if (column >= int(sortDirections_.size())) {
        sortDirections_.resize(column + 1, SortDirection::Ascending);
    }
    sortDirections_[column] = direction;
}

void ListBox::sort() {
    const SortDirection direction = columnSortDirection(sortedColumn_);
    if (sortedColumn_ < 0 || direction == SortDirection::None) {
        return;
    }
    ensureRows();
    sortingColumn_ = sortedColumn_;
    if (sortKey_) {
        setSortKeys(sortedColumn_);
    }
    const Qt::SortOrder order =
        direction == SortDirection::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    sortItems(sortedColumn_, order);
    sortingColumn_ = -1;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(sortedColumn_, order);
}

// Every row of the list, folded ones included, takes its key before the sort compares.
void ListBox::setSortKeys(int column) {
    for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it) {
        if (ListBoxItem* row = ListBoxItem::of(*it)) {
            row->sortKey = sortKey_(rowIndex_.value(row, -1), column);
        }
    }
}

// Positions during a sort are those from before it: the row list is rebuilt only after.
std::optional<qint64> ListBox::keyOf(const QTreeWidgetItem* item, int column) const {
    const ListBoxItem* row = ListBoxItem::of(item);
    if (row != nullptr && sortingColumn_ >= 0) {
        return row->sortKey;
    }
    return sortKey_(rowIndex_.value(item, -1), column);
}

bool ListBox::rowLess(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
    const int column = sortingColumn_ >= 0 ? sortingColumn_ : sortedColumn_;
    if (sortKey_) {
        const std::optional<qint64> keyA = keyOf(a, column);
        const std::optional<qint64> keyB = keyOf(b, column);
        if (keyA && keyB) {
            return *keyA < *keyB;
        }
    }
    return compareTexts(a->text(column), b->text(column)) < 0;
}

void ListBox::headingClicked(int column) {
    SortDirection direction = columnSortDirection(column);
    if (direction == SortDirection::None) {
        return;
    }
    if (column == sortedColumn_) {
        direction = direction == SortDirection::Ascending ? SortDirection::Descending
                                                          : SortDirection::Ascending;
        setColumnSortDirection(column, direction);
    }
    sortedColumn_ = column;
    if (sortColumn_ && sortColumn_(column)) {
        return;
    }
    sort();
}

// Look

void ListBox::setDefaultRowHeight(int pixels) {
    defaultRowHeight_ = pixels;
    scheduleDelayedItemsLayout();
}

void ListBox::setTextSize(int pixels) {
    setPixelSize(*this, pixels);
}

int ListBox::scrollPosition() const {
    return rowOf(itemAt(QPoint(0, 0)));
}

void ListBox::setScrollPosition(int row) {
    if (QTreeWidgetItem* item = rowItem(row)) {
        scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
}

void ListBox::invalidateCell(int row, int column) {
    QTreeWidgetItem* item = rowItem(row);
    if (item == nullptr) {
        viewport()->update();
        return;
    }
    QRect area = visualItemRect(item);
    if (column >= 0) {
        area = visualRect(indexFromItem(item, column));
    }
    viewport()->update(area);
}

// Events

bool ListBox::viewportEvent(QEvent* event) {
    const bool handled = QTreeWidget::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        applyColumnWidths();
    }
    return handled;
}

void ListBox::paintEvent(QPaintEvent* event) {
    QTreeWidget::paintEvent(event);
    if (cellBackgroundPaint_) {
        paintEmptyRows();
    }
    if (rowCount() == 0 && !emptyText_.isEmpty()) {
        paintEmptyText();
    }
}

void ListBox::setEmptyText(const QString& text) {
    if (text != emptyText_) {
        emptyText_ = text;
        viewport()->update();
    }
}

// In the colour of a field's placeholder, a little larger than the rows' text.
void ListBox::paintEmptyText() {
    constexpr int kEmptyTextPixels = 17;
    constexpr int kMargin = 12;
    QPainter g(viewport());
    g.setFont(pixelFont(kEmptyTextPixels));
    g.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::PlaceholderText));
    g.drawText(viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
               Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
}

void ListBox::paintEmptyRows() {
    ensureRows();
    int top = rows_.isEmpty() ? 0 : visualItemRect(rows_.last()).bottom() + 1;
    const int height = emptyRowHeight();
    QPainter g(viewport());
    for (int row = int(rows_.size()); top < viewport()->height(); ++row, top += height) {
        for (int column = 0; column < columnCount(); ++column) {
            if (isColumnHidden(column)) {
                continue;
            }
            const QRect cell(header()->sectionViewportPosition(column), top,
                             header()->sectionSize(column), height);
            paintCellBackground(g, row, column, cell);
        }
    }
}

int ListBox::emptyRowHeight() const {
    if (defaultRowHeight_ > 0) {
        return defaultRowHeight_;
    }
    if (!rows_.isEmpty()) {
        return std::max(1, visualItemRect(rows_.first()).height());
    }
    return fontMetrics().height() + 4;
}

bool ListBox::paintCellBackground(QPainter& g, int row, int column, const QRect& cell) const {
    if (!cellBackgroundPaint_) {
        return false;
    }
    g.save();
    g.translate(cell.topLeft());
    g.setClipRect(QRect(QPoint(), cell.size()));
    const bool painted = cellBackgroundPaint_(g, row, column, cell.size());
    g.restore();
    return painted;
}

// The delegate has moved the painter's origin to the cell already.
bool ListBox::paintCellText(QPainter& g, int row, int column, QPoint text,
                            const QRect& cell) const {
    return cellTextPaint_ && cellTextPaint_(g, row, column, text, cell.size());
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (mouseDown_ && mouseDown_(*event)) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    emit DoubleClick();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (keyDown_ && keyDown_(*event)) {
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

}  // namespace kit

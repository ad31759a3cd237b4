#include "mainwindow/ModelList.h"

#include <QPixmap>
#include <QStringList>
#include <algorithm>

#include "kit/Fonts.h"
#include "mainwindow/ModelListLook.h"
#include "mainwindow/ModelListPreferences.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"
#include "store/Preferences.h"
#include "store/plist.h"

using ModelListLook::IconSize;

namespace {

kit::ListBox::SortDirection directionOf(qint64 value, kit::ListBox::SortDirection unchanged) {
    if (value == 1) {
        return kit::ListBox::SortDirection::Ascending;
    }
    if (value == -1) {
        return kit::ListBox::SortDirection::Descending;
    }
    return unchanged;
}

// Room kept free at the right end of a cell's text, and between the text and a label dot.
constexpr int kTextRightMargin = 6;

// Draws the text from the point on, ended with "…" where it would pass the right edge.
void drawFitted(QPainter& g, QPoint at, const QString& text, int rightEdge) {
    const int room = std::max(0, rightEdge - at.x());
    g.drawText(at, g.fontMetrics().elidedText(text, Qt::ElideRight, room));
}

}  // namespace

ModelList::ModelList(int columnCount, QWidget* parent) : kit::ListBox(columnCount, parent) {
    onCellBackgroundPaint([this](QPainter& g, int row, int column, QSize cellSize) {
        return Event_CellBackgroundPaint(g, row, column, cellSize);
    });
    onCellTextPaint([this](QPainter& g, int row, int column, QPoint text, QSize cellSize) {
        return Event_CellTextPaint(g, row, column, text, cellSize);
    });
    onSortKey([this](int row, int column) { return dateKey(row, column); });
}

// Painting

bool ModelList::Event_CellBackgroundPaint(QPainter& g, int row, int column, QSize cellSize) {
    g.fillRect(QRect(QPoint(), cellSize),
               row % 2 == 0 ? InterfaceMethods::RowColorEven : InterfaceMethods::RowColorOdd);
    if (!isRowSelected(row) && rowMayHaveLabel(row, column)) {
        paintLabelDot(g, row, cellSize);
    }
    return CellBackgroundPaint ? CellBackgroundPaint(g, row, column, cellSize) : false;
}

bool ModelList::Event_CellTextPaint(QPainter& g, int row, int column, QPoint text, QSize cellSize) {
    const IconSize size = ModelListLook::iconSize(mainwindow::IconPreviewSize());
    if (column == 0) {
        paintIcon(g, row);
    }
    const bool selected = isRowSelected(row);
    const ModelListLook::TextColors colors = ModelListLook::textColors(
        selected, shell::isDarkAppearance(), IsActiveWindow, InterfaceMethods::MWPrimaryTextColor,
        InterfaceMethods::MWSecondaryTextColor);
    if (selected && rowMayHaveLabel(row, column)) {
        paintLabelDot(g, row, cellSize);
    }
    const int textRight = textRightEdge(row, column, cellSize);
    QFont nameFont = font();
    kit::setPixelSize(nameFont, int(ModelNameSource));
    g.setFont(nameFont);
    g.setPen(colors.name);
    const QString cellText = cell(row, column);
    if (isMyModelsMode() || size == IconSize::Small) {
        drawFitted(g, text, cellText, textRight);
        return true;
    }
    if (size == IconSize::Large) {
        drawFitted(g, text - QPoint(0, ModelListLook::kNameLift), cellText, textRight);
        const QStringList lines = rowTag(row).toStringList();
        QFont lineFont = font();
        kit::setPixelSize(lineFont, int(ModelPreviewSource));
        lineFont.setBold(false);
        g.setFont(lineFont);
        g.setPen(colors.second);
        for (int i = 0; i < lines.size(); ++i) {
            drawFitted(g, ModelListLook::secondLinePosition(text, i), lines[i], textRight);
        }
    }
    return true;
}

// Text ends before the row's label dot, where it has one, else before the cell's edge.
int ModelList::textRightEdge(int row, int column, QSize cellSize) const {
    if (rowMayHaveLabel(row, column) && rowLabel(row) > 1) {
        return int(ModelListLook::labelDotRect(cellSize).left()) - kTextRightMargin;
    }
    return cellSize.width() - kTextRightMargin;
}

bool ModelList::rowMayHaveLabel(int row, int column) const {
    return column == 0 && row >= 0 && row < rowCount() && !cell(row, kUUIDColumn).isEmpty();
}

int ModelList::rowLabel(int row) const {
    plist* annotations = mainwindow::Annotations();
    if (annotations == nullptr) {
        return 1;
    }
    return int(annotations->root()
                   ->child(QStringLiteral("ModelData"))
                   ->child(cell(row, kUUIDColumn))
                   ->GetInteger(QStringLiteral("ColorLabel"), 1));
}

void ModelList::paintLabelDot(QPainter& g, int row, QSize cellSize) const {
    const int label = rowLabel(row);
    if (label <= 1) {
        return;
    }
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(InterfaceMethods::ApplyMWLabels(label, QStringLiteral("Fill")));
    g.setPen(InterfaceMethods::ApplyMWLabels(label, QStringLiteral("Border")));
    g.drawEllipse(ModelListLook::labelDotRect(cellSize));
    g.restore();
}

void ModelList::paintIcon(QPainter& g, int row) const {
    const std::optional<QRect> place = ModelListLook::iconRect(
        isMyModelsMode(), ModelListLook::iconSize(mainwindow::IconPreviewSize()));
    const QPixmap picture = cellTag(row, 0).value<QPixmap>();
    if (!place || picture.isNull()) {
        return;
    }
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(*place, picture);
    g.restore();
}

// Modes and sorting

void ModelList::PrepareMyModels(bool myModels) {
    const bool small = ModelListLook::iconSize(mainwindow::IconPreviewSize()) == IconSize::Small;
    const ModelListLook::RowLayout layout =
        ModelListLook::rowLayout(myModels, small ? IconSize::Small : IconSize::Large);
    setHeadingVisible(myModels);
    setColumnWidths(myModels ? QStringLiteral("35%,25%,40%") : QStringLiteral("100%"));
    setDefaultRowHeight(layout.rowHeight);
    setColumnTextOffset(0, layout.textOffset);
}

void ModelList::GetColumnSortInfo() {
    const int column =
        int(store::preferences().integer(QStringLiteral("MainWindowSortedColumn"), 0));
    setSortedColumn(column);
    const qint64 direction =
        store::preferences().integer(QStringLiteral("MainWindowColumnSortDirection"), 1);
    setColumnSortDirection(column, directionOf(direction, columnSortDirection(column)));
    sort();
}

void ModelList::DrawBackGround(bool alternate) {
    AlternateRows = alternate;
}

void ModelList::SortModelsByDate() {
    setSortedColumn(kDateColumn);
    setColumnSortDirection(
        kDateColumn, directionOf(mainwindow::SortDirection(), columnSortDirection(kDateColumn)));
    sort();
}

// Date keys are whole numbers and compare as numbers, whatever their number of digits.
std::optional<qint64> ModelList::dateKey(int row, int column) const {
    if (column != kDateColumn) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 date = cell(row, column).toLongLong(&ok);
    return ok ? std::optional<qint64>(date) : std::nullopt;
}

#include "mainwindow/FSGradientListbox.h"

#include <QPalette>
#include <QPixmap>

#include "mainwindow/SidebarRow.h"
#include "platform/SystemFonts.h"
#include "shell/InterfaceMethods.h"
#include "shell/SystemColors.h"

namespace {

constexpr int kHighlightLeft = 4;
constexpr int kHighlightNarrowing = 7;
constexpr qreal kHighlightCornerRadius = 6;  // arcs of 12 x 12
constexpr int kIconTop = 3;
constexpr int kIconHeight = 18;

const QColor kInactiveDark(80, 80, 78);
const QColor kInactiveLight(171, 168, 167);

}  // namespace

FSGradientListbox::FSGradientListbox(int columnCount, QWidget* parent)
    : kit::ListBox(columnCount, parent) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // The highlight is this list's own drawing; the tree's branch area gets none.
    QPalette colours = palette();
    colours.setBrush(QPalette::Highlight, Qt::transparent);
    setPalette(colours);
    onCellBackgroundPaint([this](QPainter& g, int row, int column, QSize cellSize) {
        return CellBackgroundPaint(g, row, column, cellSize);
    });
    onCellTextPaint([this](QPainter& g, int row, int column, QPoint text, QSize cellSize) {
        return CellTextPaint(g, row, column, text, cellSize);
    });
}

QColor FSGradientListbox::SelectionHighlightColor() const {
    if (isActiveWindow() && isEnabled()) {
        return InterfaceMethods::MWSelectionColor;
    }
    return shell::isDarkAppearance() ? kInactiveDark : kInactiveLight;
}

// Cells that are not highlighted stay unpainted, so the sidebar's background shows.
bool FSGradientListbox::CellBackgroundPaint(QPainter& g, int row, int column, QSize cellSize) {
    if (!isRowSelected(row) || column != 0) {
        return false;
    }
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(SelectionHighlightColor());
    g.drawRoundedRect(
        QRectF(kHighlightLeft, 0, cellSize.width() - kHighlightNarrowing, cellSize.height()),
        kHighlightCornerRadius, kHighlightCornerRadius);
    g.restore();
    return true;
}

bool FSGradientListbox::CellTextPaint(QPainter& g, int row, int column, QPoint, QSize) {
    const bool white = isRowSelected(row) || shell::isDarkAppearance();
    g.setPen(white ? QColor(255, 255, 255) : QColor(0, 0, 0));
    QFont font = g.font();
    font.setBold(false);
    g.setFont(font);
    if (column != 0) {
        return false;
    }
    const QPixmap icon = sidebar::RowIcon(rowTag(row).toString());
    if (icon.isNull() || icon.height() == 0) {
        return false;
    }
    const qreal width = qreal(icon.width()) * kIconHeight / icon.height();
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawPixmap(QRectF(0, kIconTop, width, kIconHeight), icon, QRectF(icon.rect()));
    g.restore();
    return false;
}

void FSGradientListbox::RefreshForSBSize(const QString& sizeStep) {
    const bool large = sizeStep == QLatin1String("2") || sizeStep == QLatin1String("3");
    setTextSize(large ? platform::RegularSystemFontSize : platform::SmallSystemFontSize);
    setDefaultRowHeight(large ? 26 : 24);
}

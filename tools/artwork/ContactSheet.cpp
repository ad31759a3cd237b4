#include "ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace artwork {
namespace {

const int kCell = 96;
const int kColumns = 14;
const int kHeading = 30;
const int kMargin = 16;

QImage tinted(const QImage& image, const QColor& colour) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&result);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(result.rect(), colour);
    return result;
}

int rowsOf(int count) {
    return (count + kColumns - 1) / kColumns;
}

// Lays the entries out on one half; returns the height used.
int drawHalf(QPainter& p, const QList<SheetEntry>& entries, const QColor& text, bool paint) {
    QFont label("DejaVu Sans");
    label.setPixelSize(9);
    QFont heading("DejaVu Sans");
    heading.setPixelSize(15);
    heading.setBold(true);
    int y = kMargin;
    qsizetype i = 0;
    while (i < entries.size()) {
        const QString section = entries[i].section;
        qsizetype end = i;
        while (end < entries.size() && entries[end].section == section) {
            ++end;
        }
        if (paint) {
            p.setPen(text);
            p.setFont(heading);
            p.drawText(kMargin, y + 20, section);
        }
        y += kHeading;
        for (qsizetype k = i; k < end && paint; ++k) {
            const int column = int(k - i) % kColumns;
            const int row = int(k - i) / kColumns;
            const QRect cell(kMargin + column * kCell, y + row * kCell, kCell, kCell);
            const QImage& image = entries[k].image;
            const QSize shown =
                image.size()
                    .scaled(QSize(kCell - 16, kCell - 26), Qt::KeepAspectRatio)
                    .boundedTo(image.size().width() < 48 ? image.size() * 2 : image.size());
            const QRect target(cell.center().x() - shown.width() / 2,
                               cell.top() + 4 + (kCell - 26 - shown.height()) / 2, shown.width(),
                               shown.height());
            p.drawImage(target, entries[k].tintable ? tinted(image, text) : image);
            p.setFont(label);
            p.setPen(text);
            const QString elided =
                QFontMetrics(label).elidedText(entries[k].label, Qt::ElideMiddle, kCell - 4);
            p.drawText(QRect(cell.left(), cell.bottom() - 20, kCell, 16), Qt::AlignCenter, elided);
        }
        y += rowsOf(int(end - i)) * kCell + 8;
        i = end;
    }
    return y + kMargin;
}

}  // namespace

QImage renderContactSheet(const QList<SheetEntry>& unsorted) {
    // Sections in the order they first appear, each entry keeping its place within.
    QStringList order;
    for (const SheetEntry& entry : unsorted) {
        if (!order.contains(entry.section)) {
            order.append(entry.section);
        }
    }
    QList<SheetEntry> entries = unsorted;
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        return order.indexOf(a.section) < order.indexOf(b.section);
    });
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter measure(&probe);
    const int height = drawHalf(measure, entries, Qt::black, false);
    measure.end();
    const int halfWidth = kMargin * 2 + kColumns * kCell;
    QImage sheet(halfWidth * 2, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(QRect(0, 0, halfWidth, height), QColor(0xf5, 0xf5, 0xf7));
    p.fillRect(QRect(halfWidth, 0, halfWidth, height), QColor(0x1e, 0x1e, 0x20));
    drawHalf(p, entries, QColor(0x1d, 0x1d, 0x1f), true);
    p.translate(halfWidth, 0);
    drawHalf(p, entries, QColor(0xf2, 0xf2, 0xf4), true);
    return sheet;
}

}  // namespace artwork

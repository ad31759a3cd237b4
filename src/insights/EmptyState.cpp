#include "insights/EmptyState.h"

#include <QPainter>
#include <cmath>

#include "platform/Symbols.h"

namespace insights {
namespace {

constexpr FontSpec kMessageFont{13, false};
constexpr qreal kSymbolSize = 24;
constexpr qreal kSymbolGap = 12;
constexpr qreal kRaise = 5;

}  // namespace

EmptyState LayOutEmptyState(const QString& symbol, const QString& message, QSizeF size,
                            const TextMetrics& metrics, const QColor& textColor,
                            const QColor& symbolTint, bool wholePoints) {
    const auto place = [wholePoints](qreal value) {
        return wholePoints ? qreal(std::llround(value)) : value;
    };
    const qreal ascent = metrics.ascent(kMessageFont);
    const qreal textWidth = metrics.width(message, kMessageFont);
    const qreal top = place((size.height() - (ascent + kSymbolSize + kSymbolGap)) / 2 - kRaise);
    const qreal left = place((size.width() - kSymbolSize) / 2);
    EmptyState state;
    state.symbol = symbol;
    state.symbolRect = QRectF(left, top, kSymbolSize, kSymbolSize);
    state.symbolTint = symbolTint;
    state.message = {
        message,
        kMessageFont,
        {place((size.width() - textWidth) / 2), place(top + kSymbolSize + kSymbolGap + ascent)},
        textColor};
    return state;
}

void DrawEmptyState(QPainter& g, const EmptyState& state, qreal devicePixelRatio) {
    const QImage picture = platform::Symbols::image(state.symbol, state.symbolRect.size().toSize(),
                                                    state.symbolTint, devicePixelRatio);
    if (!picture.isNull()) {
        g.drawImage(state.symbolRect, picture);
    }
    drawText(g, state.message);
}

}  // namespace insights

#include "kit/ElidingLabel.h"

#include <QPainter>
#include <algorithm>

namespace kit {

int ElidingLabel::visibleWidth() const {
    const QRect room = contentsRect();
    if (parentWidget() == nullptr) {
        return room.width();
    }
    return std::clamp(parentWidget()->width() - x() - room.left(), 0, room.width());
}

void ElidingLabel::paintEvent(QPaintEvent*) {
    QPainter g(this);
    QRect room = contentsRect();
    room.setWidth(visibleWidth());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    g.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    g.setFont(font());
    g.drawText(room, int(alignment()), shown);
}

}  // namespace kit

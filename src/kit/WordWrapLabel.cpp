#include "kit/WordWrapLabel.h"

#include <QPainter>
#include <QStyle>

namespace kit {

QString joinedAtHyphens(const QString& text) {
    static const QChar kWordJoiner(0x2060);
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        joined += text[i];
        const bool inWord =
            i > 0 && i + 1 < text.size() && !text[i - 1].isSpace() && !text[i + 1].isSpace();
        if (text[i] == QLatin1Char('-') && inWord) {
            joined += kWordJoiner;
        }
    }
    return joined;
}

void WordWrapLabel::paintEvent(QPaintEvent* event) {
    if (!wordWrap() || textFormat() == Qt::RichText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter g(this);
    drawFrame(&g);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextWordWrap;
    style()->drawItemText(&g, room, flags, palette(), isEnabled(), joinedAtHyphens(text()),
                          foregroundRole());
}

}  // namespace kit

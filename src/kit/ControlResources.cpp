#include "kit/ControlResources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

namespace kit {

void PreloadControlResources() {
    QFontMetrics(QApplication::font()).height();
    QApplication::style()->standardIcon(QStyle::SP_LineEditClearButton);
}

}  // namespace kit

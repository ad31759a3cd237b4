#include "kit/ContextualClick.h"

namespace kit {

bool isContextualClick(const QMouseEvent& event) {
    if (event.button() == Qt::RightButton) {
        return true;
    }
#ifdef Q_OS_MACOS
    constexpr Qt::KeyboardModifier control = Qt::MetaModifier;  // Qt's name for Control there
#else
    constexpr Qt::KeyboardModifier control = Qt::ControlModifier;
#endif
    return event.button() == Qt::LeftButton && event.modifiers().testFlag(control);
}

}  // namespace kit

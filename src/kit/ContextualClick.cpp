#include "kit/ContextualClick.h"

namespace kit {

// Ctrl stands for Cmd here, so a Ctrl-click extends a selection as Cmd-click does on the Mac.
bool isContextualClick(const QMouseEvent& event) {
    if (event.button() == Qt::RightButton) {
        return true;
    }
#ifdef Q_OS_MACOS
    // Qt's name for Control there
    return event.button() == Qt::LeftButton && event.modifiers().testFlag(Qt::MetaModifier);
#else
    return false;
#endif
}

}  // namespace kit

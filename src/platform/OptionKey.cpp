// The one question about the keyboard, apart because it needs the desktop.
#include <QGuiApplication>

#include "platform/SystemInfo.h"

namespace platform {

bool SystemInfo::optionKeyDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

}  // namespace platform

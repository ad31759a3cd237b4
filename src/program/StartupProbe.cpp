#include "program/StartupProbe.h"

#include <QApplication>

#include "program/MainWindowProbe.h"
#include "program/ModelWindowProbe.h"

namespace program {

void InstallStartupProbe() {
    if (qEnvironmentVariableIsSet("VELLOTRIX_STARTUP_PROBE")) {
        qApp->installEventFilter(new MainWindowProbe(qApp));
        qApp->installEventFilter(new ModelWindowProbe(qApp));
    }
}

}  // namespace program

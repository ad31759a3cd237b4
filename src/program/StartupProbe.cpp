#include "program/StartupProbe.h"

#include <QApplication>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "mainwindow/MainWindow.h"
#include "mainwindow/ModelList.h"

namespace program {
namespace {

void writeMoment(const char* what) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "%s %lld\n", what,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

class StartupProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const MainWindow* window = MainWindow::ExistingInstance();
        if (window == nullptr) {
            return false;
        }
        if (!mapped_ && event->type() == QEvent::Expose && watched == window->windowHandle() &&
            window->windowHandle()->isExposed()) {
            mapped_ = true;
            writeMoment("mapped");
        }
        if (event->type() == QEvent::Paint && watched == window->mlist->viewport() &&
            window->mlist->rowCount() > 0) {
            writeMoment("filled");
            qApp->removeEventFilter(this);
        }
        return false;
    }

  private:
    bool mapped_ = false;
};

}  // namespace

void InstallStartupProbe() {
    if (qEnvironmentVariableIsSet("VELLOTRIX_STARTUP_PROBE")) {
        qApp->installEventFilter(new StartupProbe(qApp));
    }
}

}  // namespace program

// The smallest Qt Widgets program that shows a window: it writes the steady-clock time in
// nanoseconds at which its window is first exposed ("mapped N") and quits.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace {

class ExposeProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window != nullptr && window->isExposed()) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("mapped %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.installEventFilter(new ExposeProbe(&application));
    QWidget window;
    window.resize(703, 515);
    window.show();
    return QApplication::exec();
}

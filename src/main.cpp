#include <QApplication>
#include <QWidget>

#include "platform/Folders.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vellotrix");
    QApplication::setDesktopFileName(platform::Folders::applicationId());

    QWidget window;
    window.setWindowTitle("Vellotrix");
    window.resize(900, 600);
    window.show();
    return QApplication::exec();
}

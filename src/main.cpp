#include <QMetaObject>

#include "app/Application.h"
#include "app/ShellServices.h"
#include "mainwindow/ConnectMainWindow.h"

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    app::callShell(app::shellServices().installMenuBar);
    mainwindow::ConnectToApplication();
    QMetaObject::invokeMethod(&application, &Application::Event_Open, Qt::QueuedConnection);
    return Application::exec();
}

#include <QMetaObject>

#include "app/AppleEvent.h"
#include "app/Application.h"
#include "app/SingleInstance.h"
#include "kit/HTMLView.h"
#include "platform/MemoryPages.h"
#include "program/ConnectProgram.h"
#include "program/StartupProbe.h"
#include "program/WebEngineWarmUp.h"

int main(int argc, char* argv[]) {
    platform::GrowHeapsInLargeSteps();
    kit::HTMLView::allowRunningAsRoot();
    Application application(argc, argv);
    const QStringList request = Application::arguments().mid(1);
    if (app::SingleInstance::forwardToRunningInstance(request)) {
        return 0;
    }
    app::SingleInstance instance;
    if (!instance.listen()) {
        // Another launch may have taken the requests since: it gets this one's too.
        if (app::SingleInstance::forwardToRunningInstance(request)) {
            return 0;
        }
        application.KeepLeftovers();
    }
    program::ConnectProgram(instance);
    program::InstallStartupProbe();
    application.WhenMainWindowFirstShown(
        [](QWidget& window) { return std::make_unique<program::WebEngineWarmUp>(window); });
    QMetaObject::invokeMethod(&application, &Application::Event_Open, Qt::QueuedConnection);
    if (!request.isEmpty()) {
        QMetaObject::invokeMethod(
            &application, [request] { app::DeliverAppleEvents(request); }, Qt::QueuedConnection);
    }
    return Application::exec();
}

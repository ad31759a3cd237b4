#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/SingleInstance.h"
#include "kit/HTMLView.h"
#include "program/ConnectProgram.h"
#include "support/TestRunner.h"

namespace {

int argumentCount = 1;
char programName[] = "compare_window_tests";
char* arguments[] = {programName, nullptr};

}  // namespace

// One application object for the whole run, connected as the program's entry connects
// it: the web engine starts once per process. The link scheme is registered before it, as
// the program does.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    kit::HTMLView::registerLinkScheme("vltx");
    Application application(argumentCount, arguments);
    app::SingleInstance instance;
    program::ConnectProgram(instance);
    testing::InitGoogleMock(&argc, argv);
    return test::runAllTests();
}

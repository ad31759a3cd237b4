#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/SingleInstance.h"
#include "program/ConnectProgram.h"
#include "support/TestRunner.h"

namespace {

int argumentCount = 1;
char programName[] = "mymodels_editor_tests";
char* arguments[] = {programName, nullptr};

}  // namespace

// One application object for the run, connected as the program connects it: the editors
// open through the program's own slots.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    Application application(argumentCount, arguments);
    app::SingleInstance instance;
    program::ConnectProgram(instance);
    testing::InitGoogleMock(&argc, argv);
    return test::runAllTests();
}

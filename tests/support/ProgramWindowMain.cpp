#include <gmock/gmock.h>

#include "app/Application.h"
#include "app/SingleInstance.h"
#include "program/ConnectProgram.h"
#include "support/TestRunner.h"

// One application object for the whole run, connected as the program's entry connects it,
// so that windows reach App() and the application reaches them.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    Application application(argc, argv);
    app::SingleInstance instance;
    program::ConnectProgram(instance);
    return test::runAllTests();
}

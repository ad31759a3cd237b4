#include <gmock/gmock.h>

#include "app/Application.h"
#include "support/TestRunner.h"

// One application object for the whole run, so that windows reach App().
int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    Application application(argc, argv);
    return test::runAllTests();
}

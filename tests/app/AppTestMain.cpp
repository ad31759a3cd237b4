#include <gmock/gmock.h>

#include "support/TestRunner.h"

// No application object here: each test makes its own Application.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    return test::runAllTests();
}

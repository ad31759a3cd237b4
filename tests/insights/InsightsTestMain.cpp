#include <gmock/gmock.h>

#include "app/Application.h"
#include "support/TestRunner.h"

// One application object for the run: the Summary window reads the program's documents
// and preferences through it.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    Application application(argc, argv);
    return test::runAllTests();
}

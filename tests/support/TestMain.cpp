#include <gmock/gmock.h>

#include <QApplication>

#include "support/TestEnvironment.h"
#include "support/TestRunner.h"

int main(int argc, char** argv) {
    test::prepareTestProcess();
    test::TestEnvironment::beginTest();
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vellotrix");
    return test::runAllTests();
}

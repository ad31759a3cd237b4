#include <gmock/gmock.h>

#include <QCoreApplication>

#include "support/TestRunner.h"

// The main of suites that start no GUI: one QCoreApplication for the whole run.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Vellotrix");
    return test::runAllTests();
}

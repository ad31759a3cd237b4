#include <gmock/gmock.h>

#include <QCoreApplication>

#include "support/TestRunner.h"

// The page writers need no GUI: the suite runs on a core application.
int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("Vellotrix");
    return test::runAllTests();
}

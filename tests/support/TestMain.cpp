#include <gmock/gmock.h>

#include <QApplication>

#include "support/TestRunner.h"

int main(int argc, char** argv) {
    test::prepareTestProcess();
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Vellotrix");
    return test::runAllTests();
}

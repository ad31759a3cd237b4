#include "shell/QuitApplication.h"

#include <QCoreApplication>

namespace shell {
namespace {

std::function<void()>& quitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void quitApplication() {
    if (quitHandler()) {
        quitHandler()();
    } else {
        QCoreApplication::quit();
    }
}

void setQuitHandler(std::function<void()> handler) {
    quitHandler() = std::move(handler);
}

}  // namespace shell

#pragma once

#include <functional>

namespace shell {

// Ends the program through the platform's quit, with exit code 0; the quit item and the
// alerts whose only button is "Quit" use it.
void quitApplication();

// Replaces what quitting does (tests); an empty handler restores QCoreApplication::quit.
void setQuitHandler(std::function<void()> handler);

}  // namespace shell

#pragma once

namespace test {

// Fixes the process environment of a test run: time zone, locale, offscreen platform.
void prepareTestProcess();

// Runs every test of the executable, each with its own HOME and XDG folders.
int runAllTests();

}  // namespace test

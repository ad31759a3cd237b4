#pragma once

namespace program {

// For measuring start-up from outside: when VELLOTRIX_STARTUP_PROBE is set, writes to
// stdout the steady-clock time in nanoseconds at which the main window is first exposed
// ("mapped N") and at which its model list first paints rows ("filled N").
void InstallStartupProbe();

}  // namespace program

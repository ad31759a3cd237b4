#pragma once

namespace program {

// For measuring the running program from outside: when VELLOTRIX_STARTUP_PROBE is set,
// writes lines to stdout, each a name and numbers; times are steady-clock nanoseconds.
//   mapped T               the main window first exposed
//   filled T               its model list first painted with rows
//   layout X1 Y1 X2 Y2 SX SY
//                          screen pixels of the centres of the list's first two rows and of
//                          the search field, once the field takes typing
//   main-window-active T, main-window-inactive T
//                          the main window became the active window or stopped being it
//   search-focused T, search-unfocused T
//                          the search field gained or lost the keyboard focus
//   search T               the list painted after a search ran
//   model-window T         a model window's first page loaded and painted
//   model-window-closed T  a model window hidden
void InstallStartupProbe();

}  // namespace program

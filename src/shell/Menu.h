#pragma once

#include "shell/MenuBar.h"

// The program's menu bar: File, Edit, View, Go, Window and Help, each built by one of the
// builders below in that order. The item arrays are ColorLabelMenu (File > Color Label,
// whose member 2 is the separator between "None" and the six labels) and windowsmenu (the
// end of the Window menu).
class Menu : public MenuBar {
    Q_OBJECT

  public:
    // Builds a bar. The program uses the one that Instance() gives.
    Menu();

    // The program's bar: the first call builds it, later calls return the same bar. It lives
    // until the program ends.
    static Menu& Instance();

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
};

#pragma once

#include <QLabel>

#include "dialogs/AboutWindow.h"
#include "kit/Canvas.h"

// The edition's about box: its title, its picture in a thin grey frame and a quotation.
// One window at most.
class AboutBox2 : public AboutWindow {
    Q_OBJECT

  public:
    // The open box, or a new one (not yet shown).
    static AboutBox2* Instance();
    static AboutBox2* ExistingInstance();

    kit::Canvas* Canvas1;
    QLabel* name;
    QLabel* StaticText1;
    QLabel* StaticText2;

    void Canvas1_Paint(QPainter& g);

  private:
    AboutBox2();

    QPixmap picture_;
};

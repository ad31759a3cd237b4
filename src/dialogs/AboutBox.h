#pragma once

#include <QLabel>

#include "dialogs/AboutWindow.h"
#include "kit/Canvas.h"

// The about box: the program's icon, name and version on a textured background, with a
// description, the credits and the copyright notice. An Option-click on the icon shows
// AboutBox2 instead. One window at most.
class AboutBox : public AboutWindow {
    Q_OBJECT

  public:
    // The open about box, or a new one (not yet shown).
    static AboutBox* Instance();
    static AboutBox* ExistingInstance();

    kit::Canvas* Canvas1;
    QLabel* name;
    QLabel* version2;
    QLabel* description;
    QLabel* StaticText3;
    QLabel* copyright;

    void Canvas1_Paint(QPainter& g);
    void Canvas1_MouseDown();
    void version2_MouseDown();
    void Event_Moved();

    // "Version 1.0.0" and "Build 1001", from the build settings.
    static QString VersionText();
    static QString BuildText();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    AboutBox();

    QPixmap background_;
    QPixmap icon_;
};

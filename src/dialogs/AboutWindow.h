#pragma once

#include <QPixmap>
#include <QPushButton>

#include "kit/Window.h"
#include "shell/MenuHandlers.h"

// What the two about boxes share: a fixed size, a close button only, centred on the main
// screen, a hidden "Close" button that Escape presses, and File > Close Window.
class AboutWindow : public kit::Window {
    Q_OBJECT

  public:
    QPushButton* PushButton1 = nullptr;

    void PushButton1_Action();
    bool _FileClose_Action();

  protected:
    // The Close button lies at its design place, outside the window's area.
    AboutWindow(const QSize& size, const QPoint& closeButtonAt);

  private:
    void AddMenuHandlers();

    MenuHandlers menuHandlers_{this};
};

// A picture of the application's Resources folder by its file name; null when missing.
QPixmap ResourcePicture(const QString& fileName);

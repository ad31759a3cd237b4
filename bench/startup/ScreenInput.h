#pragma once

#include <QPoint>

struct _XDisplay;

// Mouse clicks and key presses sent to the X display of $DISPLAY through the XTest
// extension, as if a person made them. Points are in screen pixels; keys are X key names
// ("m", "BackSpace").
class ScreenInput {
  public:
    ScreenInput();
    ~ScreenInput();
    ScreenInput(const ScreenInput&) = delete;
    ScreenInput& operator=(const ScreenInput&) = delete;

    // False without a display or without the XTest extension.
    bool isAvailable() const;

    void click(QPoint point);
    void doubleClick(QPoint point);
    void typeKey(const char* key);
    void typeKeyWithControl(const char* key);

  private:
    void pressButton(QPoint point, int times);
    void sendKey(const char* key, bool down);

    _XDisplay* display_ = nullptr;
};

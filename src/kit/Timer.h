#pragma once

#include <QTimer>

namespace kit {

// A timer of the event loop that is off, fires once, or fires every period. Switching it
// to single or repeating while it runs starts its period again. Its handler is Action.
class Timer : public QTimer {
    Q_OBJECT

  public:
    enum class Mode { Off, Single, Multiple };

    // Starts counting at once unless the mode is Off.
    explicit Timer(int periodMs = 1000, Mode mode = Mode::Off, QObject* parent = nullptr);

    // Off after a single firing, before Action runs.
    Mode mode() const;
    void setMode(Mode mode);

    int period() const { return interval(); }
    // A running timer starts its new period at once.
    void setPeriod(int periodMs) { setInterval(periodMs); }

  signals:
    void Action();

  private:
    void fire();
};

}  // namespace kit

#pragma once

#include <QObject>

// The program's appearance-changed notification. It is posted when the application's
// palette changes (the desktop switching between light and dark, a new accent colour)
// and by SetAppAppearance; it arrives from the event loop, and notifications posted before
// it arrives are delivered once. The application core connects its appearance-change
// handler to AppearanceChanged.
class AppearanceNotifier : public QObject {
    Q_OBJECT

  public:
    static AppearanceNotifier& instance();

    void post();

  signals:
    void AppearanceChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    AppearanceNotifier();
    void deliver();

    bool pending_ = false;
};

namespace InterfaceMethods {

inline AppearanceNotifier& Notifications() {
    return AppearanceNotifier::instance();
}

}  // namespace InterfaceMethods

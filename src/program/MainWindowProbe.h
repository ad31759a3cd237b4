#pragma once

#include <QObject>

class MainWindow;

namespace program {

// The start-up probe's moments of the main window, seen through an application event
// filter: the window first exposed, its model list first painted with rows, where to click
// (the first two rows and the search field, once the field takes typing), the window
// becoming active and inactive, the search field gaining and losing the keyboard focus,
// and the list painted after each search.
class MainWindowProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void listPainted(MainWindow& window);
    void writeLayoutOnceReady(MainWindow& window);

    bool mapped_ = false;
    bool filled_ = false;
    bool layoutWritten_ = false;
    bool searched_ = false;
};

}  // namespace program

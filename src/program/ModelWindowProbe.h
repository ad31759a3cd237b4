#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ModelWindow;

namespace program {

// The start-up probe's moments of model windows, seen through an application event filter:
// a window's page painted for the first time after it has loaded, and a window hidden.
class ModelWindowProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void windowShown(ModelWindow& window);
    void widgetPainted(const QWidget& widget);

    QList<QPointer<ModelWindow>> shownWindows_;
    // The views of pages that have loaded and not painted since.
    QList<QPointer<QWidget>> loadedPages_;
};

}  // namespace program

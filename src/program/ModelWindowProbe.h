#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ModelWindow;

namespace program {

// The start-up probe's moments of model windows, seen through an application event filter:
// a window's first page shown (loaded, and painted since its load started), and a window
// hidden.
class ModelWindowProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The first page of a window, from the start of its load until it is shown.
    struct FirstPage {
        QPointer<QWidget> view;
        bool painted = false;
        bool loaded = false;
    };

    void windowShown(ModelWindow& window);
    void widgetPainted(const QWidget& widget);
    void pageLoaded(const QWidget* view);
    void writeIfShown(qsizetype page);

    QList<QPointer<ModelWindow>> shownWindows_;
    QList<FirstPage> firstPages_;
};

}  // namespace program

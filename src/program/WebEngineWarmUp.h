#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <thread>

class QWidget;

namespace kit {
class HTMLView;
}

namespace program {

// Starts the web engine with a hidden, empty page at the first idle moment after a window's
// first paint, so that the first page a window shows does not wait for the engine to start.
// The page is kept for the rest of the run, and the engine with it. Once the page is in,
// the memory the engine's helper-process launches write-protected is claimed back on a
// thread of its own, so that no later action pays for it page by page.
class WebEngineWarmUp : public QObject {
  public:
    explicit WebEngineWarmUp(QWidget& shownWindow);
    ~WebEngineWarmUp() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void start();
    void claimForkedPages();

    QPointer<QWindow> watched_;
    std::unique_ptr<kit::HTMLView> page_;
    std::thread claimThread_;
};

}  // namespace program

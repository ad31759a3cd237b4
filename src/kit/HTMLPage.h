#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace kit {

// The page of an HTMLView: asks its navigation handler before every navigation.
class HTMLPage : public QWebEnginePage {
    Q_OBJECT

  public:
    // Returns true to cancel the navigation to the address.
    using CancelLoadHandler = std::function<bool(const QUrl& url)>;

    explicit HTMLPage(QObject* parent = nullptr);

    void onCancelLoad(CancelLoadHandler handler);

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

  private:
    CancelLoadHandler cancelLoad_;
};

}  // namespace kit

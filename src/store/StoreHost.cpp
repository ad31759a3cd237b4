#include "store/StoreHost.h"

#include <cstdio>

namespace store {
namespace {

// Used until the application installs its own host, and in tests.
class DefaultStoreHost final : public StoreHost {
  public:
    QString clipboardText() override { return clipboard_; }
    void setClipboardText(const QString& text) override { clipboard_ = text; }
    void showMessage(const QString& message) override {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }

  private:
    QString clipboard_;
};

StoreHost* installedHost = nullptr;

}  // namespace

void setStoreHost(StoreHost* host) {
    installedHost = host;
}

StoreHost& storeHost() {
    static DefaultStoreHost defaultHost;
    return installedHost ? *installedHost : defaultHost;
}

}  // namespace store

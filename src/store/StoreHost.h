#pragma once

#include <QString>

namespace store {

// What the documents need of the application: the clipboard for the listings and a
// message box for the debug mode of a document. The default host keeps the clipboard
// in memory and writes messages to stderr.
class StoreHost {
  public:
    virtual ~StoreHost() = default;

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void showMessage(const QString& message) = 0;
};

// Installs the host (not owned); nullptr restores the default host.
void setStoreHost(StoreHost* host);
StoreHost& storeHost();

}  // namespace store

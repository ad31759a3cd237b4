#pragma once

#include <QString>
#include <memory>

#include "store/plist.h"

namespace store {

// The one handle to the preferences document the program runs with (App.prefs) and the
// typed access to its root. The handle owns the document assigned to it; a document given
// to open() stays its caller's. A read of a missing key stores the default there and gives
// it. While no document is open, reads give their default, writes do nothing and there is
// no root.
class Preferences {
  public:
    Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Takes the document and uses it; nullptr closes.
    Preferences& operator=(std::unique_ptr<plist> document);
    // Uses a document that stays its caller's; nullptr closes.
    void open(plist* document);
    void reset() { open(nullptr); }

    plist* get() const { return document_; }
    plist* operator->() const { return document_; }
    explicit operator bool() const { return document_ != nullptr; }

    plistDict* root() const;
    // The dictionary under the root's key, made when missing; none while closed.
    plistDict* child(const QString& key) const;

    QString string(const QString& key, const QString& defaultValue) const;
    qint64 integer(const QString& key, qint64 defaultValue) const;
    bool boolean(const QString& key, bool defaultValue) const;
    void setString(const QString& key, const QString& value) const;
    void setInteger(const QString& key, qint64 value) const;
    void setBoolean(const QString& key, bool value) const;

  private:
    std::unique_ptr<plist> owned_;
    plist* document_ = nullptr;
};

Preferences& preferences();

}  // namespace store

#pragma once

#include <QString>

class plist;
class plistDict;

namespace store {

// The one handle to the preferences document the program runs with (App.prefs, which owns
// it) and the typed access to its root. A read of a missing key stores the default there
// and gives it. While no document is open, reads give their default, writes do nothing and
// there is no root.
class Preferences {
  public:
    // Starts using the document (not owned); nullptr closes.
    void open(plist* document) { document_ = document; }
    plist* document() const { return document_; }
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
    plist* document_ = nullptr;
};

Preferences& preferences();

}  // namespace store

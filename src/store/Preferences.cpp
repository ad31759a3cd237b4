#include "store/Preferences.h"

#include "store/plist.h"

namespace store {

Preferences& Preferences::operator=(std::unique_ptr<plist> document) {
    owned_ = std::move(document);
    document_ = owned_.get();
    return *this;
}

void Preferences::open(plist* document) {
    if (document != owned_.get()) {
        owned_.reset();
    }
    document_ = document;
}

plistDict* Preferences::root() const {
    return document_ == nullptr ? nullptr : document_->root();
}

plistDict* Preferences::child(const QString& key) const {
    plistDict* top = root();
    return top == nullptr ? nullptr : top->child(key);
}

QString Preferences::string(const QString& key, const QString& defaultValue) const {
    plistDict* top = root();
    return top == nullptr ? defaultValue : top->GetString(key, defaultValue);
}

qint64 Preferences::integer(const QString& key, qint64 defaultValue) const {
    plistDict* top = root();
    return top == nullptr ? defaultValue : top->GetInteger(key, defaultValue);
}

bool Preferences::boolean(const QString& key, bool defaultValue) const {
    plistDict* top = root();
    return top == nullptr ? defaultValue : top->GetBoolean(key, defaultValue);
}

void Preferences::setString(const QString& key, const QString& value) const {
    if (plistDict* top = root()) {
        top->SetString(key, value);
    }
}

void Preferences::setInteger(const QString& key, qint64 value) const {
    if (plistDict* top = root()) {
        top->SetInteger(key, value);
    }
}

void Preferences::setBoolean(const QString& key, bool value) const {
    if (plistDict* top = root()) {
        top->SetBoolean(key, value);
    }
}

Preferences& preferences() {
    static Preferences handle;
    return handle;
}

}  // namespace store

/*
 * Gives tests a preferences document of their own that the code under test finds through
 * appServices(). The pointer there is shared by the whole program, so two of these objects must
 * not be alive at once.
 */
#pragma once

#include <memory>

#include "store/AppServices.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace sheettest {

// An empty preferences document handed to appServices() for the test's lifetime.
class PreferencesDocument {
  public:
    PreferencesDocument()
        : document_(
              std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/prefs.plist")) {
        appServices().prefs = document_.get();
    }
    // Runs before document_ is destroyed, so appServices() does not keep a dangling pointer.
    ~PreferencesDocument() { appServices().prefs = nullptr; }
    // A copy would clear the shared pointer while the other object is still in use.
    PreferencesDocument(const PreferencesDocument&) = delete;
    PreferencesDocument& operator=(const PreferencesDocument&) = delete;

    // The dictionary belongs to the document and must not be used after this object is gone.
    plistDict* root() const { return document_->root(); }

  private:
    std::unique_ptr<plist> document_;
};

}  // namespace sheettest

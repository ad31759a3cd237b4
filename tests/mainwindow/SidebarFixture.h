#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "kit/ScriptedPrompts.h"
#include "shell/QtPrinters.h"
#include "store/plist.h"
#include "support/MemoryCatalog.h"

class MainWindow;

namespace kit {
class ListBox;
}

namespace test {

// Fresh preferences, annotations and collection documents, an empty catalog of the test's
// own, the category lists and no unscripted prompt. The main window is made on first use,
// so that a test can set preferences before it opens.
class SidebarTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow* window();
    // Closes the window; the next window() opens a new one.
    void closeWindow();

    plistDict* prefs() const { return prefs_->root(); }
    plistDict* annotations() const;
    plistDict* mainWindowLocation() const;
    // Appends a saved search to the annotations.
    void addSmartCategory(const QString& name, const QString& uuid);
    // Appends a My Models entry.
    void addMyModel(const QString& uuid, const QString& modelUUID, bool archived);

    // Selects the row of the list whose text is given and waits until its load has run.
    void selectAndLoad(kit::ListBox& list, const QString& text);
    void waitForLoad();
    static int rowWithText(const kit::ListBox& list, const QString& text);
    static QStringList rowTexts(const kit::ListBox& list);
    // The first column of the model list, row by row.
    QStringList listedModels();

    MemoryCatalog catalog;

  private:
    // Answers nothing: a prompt that a test did not script fails the test.
    std::unique_ptr<kit::ScriptedPrompts> unscriptedPrompts_;
    std::unique_ptr<plist> prefs_;
    MainWindow* window_ = nullptr;
};

}  // namespace test

#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

#include "kit/ScriptedPrompts.h"
#include "mainwindow/SidebarSeams.h"
#include "shell/QtPrinters.h"
#include "store/plist.h"

class MainWindow;

namespace kit {
class ListBox;
}

namespace test {

// Records every call the sidebar's loads make of the model list, as "Name(arguments)".
// A call can be given a number of rows, which it then adds to mlist or, for the My Models
// views, to mdlist.
class RecordingFilling : public mainwindow::ModelListFilling {
  public:
    QStringList calls;
    QHash<QString, int> rowsFor;
    std::function<void(const QString& call)> onCall;

    void VXAddModels(const QString& category) override;
    void AddModelsByDate(const QString& category, const QString& year) override;
    void AddByCurrentModels(const QString& category) override;
    void AddBySmartCategory(const QString& category, const QString& identifier) override;
    void FindMyMac() override;
    void AddHistory() override;
    void AddByRecentChanges() override;
    void AddByCoverage(const QString& state) override;
    void AddByArchive() override;
    void AddByModelCategory(const QString& name) override;
    void MMAddModels(qint64 entryIndex, const QString& modelName,
                     const QString& modelUUID) override;
    void MigrateMyModelList() override;
    void CreateSearchCopy() override;
    void PrepareMyModels(bool isMyModels) override;
    void SortModelsByDate() override;
    void SetTextSizes(int mainSize, int secondarySize) override;

  private:
    void record(const QString& call, bool myModels = false);
};

// One call per catalog category key of the list, in its order: "Name(key)" or, with a
// second argument, "Name(key, argument)".
QStringList callPerKey(const QString& name, const QStringList& keys,
                       const QString& argument = QString());

// Fresh preferences, annotations and collection documents, the category lists, a recorder
// for the model list, the seams reset and no unscripted prompt. The main window is made on first
// use, so that a test can set preferences before it opens.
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

    RecordingFilling filling;

  private:
    // Answers nothing: a prompt that a test did not script fails the test.
    std::unique_ptr<kit::ScriptedPrompts> unscriptedPrompts_;
    std::unique_ptr<plist> prefs_;
    MainWindow* window_ = nullptr;
};

}  // namespace test

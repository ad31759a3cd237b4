#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

#include "mainwindow/MainWindow.h"
#include "store/plist.h"

namespace test {

using Fields = std::initializer_list<std::pair<QString, QVariant>>;

// A catalog and a search index made by the test, handed to appServices() for its lifetime.
class MemoryCatalog {
  public:
    MemoryCatalog();
    ~MemoryCatalog();
    MemoryCatalog(const MemoryCatalog&) = delete;
    MemoryCatalog& operator=(const MemoryCatalog&) = delete;

    // Appends a record to the category: texts, whole numbers and booleans by their type.
    plistDict* addModel(const QString& category, Fields fields);
    // The search index's entry of a model UUID.
    plistDict* indexEntry(const QString& uuid);

    plist* database() const { return database_.get(); }
    plist* search() const { return search_.get(); }

  private:
    std::unique_ptr<plist> database_;
    std::unique_ptr<plist> search_;
};

// The main window over preferences and annotations held in memory.
class ModelListFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    plistDict* prefs() const;
    plistDict* annotations() const;
    ModelList& list() const { return *window->mlist; }
    QStringList cells(int row) const;
    QStringList column(int column) const;
    // Selects the row of clist (or mmlist) whose text is given, without loading anything.
    void selectSidebarRow(kit::ListBox& sidebar, const QString& text);
    void setLastList(const QString& list);

    MainWindow* window = nullptr;

  private:
    std::unique_ptr<plist> prefs_;
};

}  // namespace test

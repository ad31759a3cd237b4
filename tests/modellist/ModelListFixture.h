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
#include "support/MemoryCatalog.h"

namespace test {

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

#pragma once

#include <QStringList>
#include <utility>
#include <vector>

#include "SidebarFixture.h"
#include "seams/ImportRequest.h"
#include "shell/Menu.h"

namespace test {

// The main window over the sidebar fixture, with a menu bar of its own holding the label
// items, and recorders in the slots of the windows the commands open.
class CommandsTest : public SidebarTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The window shown and in front, its first load done.
    MainWindow& shownWindow();
    // An enabling pass of the menu bar, as before a menu opens.
    void updateMenus();
    bool enabled(const char* itemName) const;
    bool checked(const char* itemName) const;
    // Chooses the item from the menu bar after an enabling pass; false when unavailable.
    bool choose(const char* itemName);

    // Rows of the model list: catalog rows (name, category, index, UUID) and My Models
    // rows (description, model name, model UUID, entry UUID).
    void listCatalogRows(const std::vector<std::vector<QString>>& rows);
    void listMyModelsRows(const std::vector<std::vector<QString>>& rows);
    void selectListRows(std::initializer_list<int> rows);
    int labelOf(const QString& uuid);

    // What the slots were asked.
    std::vector<std::pair<QString, qint64>> comparedColumns() const;
    void recordWindows();
    std::vector<seams::ImportRequest> imports;
    std::vector<bool> importSheetReading;  // the import sheet shown (true) and taken away
    std::vector<std::pair<bool, QString>> newEntries;  // (has model, model UUID)
    int comparisonsLoaded = 0;
    std::vector<std::pair<QString, qint64>> printed;      // (category or model UUID, index)
    std::vector<std::pair<QString, qint64>> editors;      // (entry UUID, entry index)
    std::vector<std::pair<QString, qint64>> infoWindows;  // (category, index)
    QStringList smartCategoryEdits;                       // identifiers; empty for a new one

    Menu bar;
};

}  // namespace test

// The rows of the two sidebar lists, their groups and what is remembered of them.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/SidebarPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "store/CatalogCategories.h"
#include "store/Preferences.h"
#include "store/TimelineYears.h"

using namespace sidebar;

namespace {

using TextAndTag = std::pair<QString, QString>;

const std::vector<TextAndTag>& categoryListTopRows() {
    static const std::vector<TextAndTag> rows{{QStringLiteral("All Models"), kTagAllModels},
                                              {QStringLiteral("Current Models"), kTagCurrentModels},
                                              {QStringLiteral("This Mac"), kTagThisMac},
                                              {QStringLiteral("History"), kTagHistory}};
    return rows;
}

const std::vector<TextAndTag>& categoryListGroups() {
    static const std::vector<TextAndTag> groups{{QStringLiteral("Desktops"), kTagDesktops},
                                                {QStringLiteral("Notebooks"), kTagNotebooks},
                                                {QStringLiteral("Servers"), kTagServers},
                                                {QStringLiteral("Devices"), kTagDevices},
                                                {QStringLiteral("Peripherals"), kTagPeripherals},
                                                {QStringLiteral("Software"), kTagSoftware},
                                                {kSmartCategoriesText, kTagSmartCategory}};
    return groups;
}

const std::vector<TextAndTag>& myModelsListRows() {
    static const std::vector<TextAndTag> rows{
        {QStringLiteral("My Models"), kTagMyModels},
        {QStringLiteral("Recents"), kTagHistory},
        {QStringLiteral("In Warranty"), kTagInWarranty},
        {QStringLiteral("Leaving Warranty"), kTagLeavingWarranty},
        {QStringLiteral("Out Of Warranty"), kTagOutOfWarranty},
        {QStringLiteral("Archive"), kTagArchive}};
    return rows;
}

const QStringList& myModelsCategories() {
    static const QStringList names{"Apple",
                                   "Apple TV",
                                   "Apple Vision",
                                   "Apple Watch",
                                   "Displays",
                                   "Mac",
                                   "iPad",
                                   "iPhone",
                                   "iPod",
                                   "Newton",
                                   "Accessories + Peripherals"};
    return names;
}

const QString kTimelineText = QStringLiteral("Timeline");
const QString kMyModelsCategoriesText = QStringLiteral("Categories");
constexpr int kArchiveRow = 5;
constexpr int kRowTextOffset = 22;
constexpr int kCategoryRowTextOffset = 20;

// Groups that start collapsed until the user opens them.
bool expandedByDefault(const QString& groupText) {
    static const QStringList collapsed{kTimelineText, "Devices", "Servers", "Software",
                                       kSmartCategoriesText};
    return std::none_of(collapsed.cbegin(), collapsed.cend(),
                        [&](const QString& text) { return SameText(text, groupText); });
}

std::optional<InfoWindowMethods::SidebarGroup> familyOf(const QString& groupText) {
    using G = InfoWindowMethods::SidebarGroup;
    static const std::vector<std::pair<QString, G>> families{
        {"Desktops", G::Desktops},       {"Notebooks", G::Notebooks}, {"Devices", G::Devices},
        {"Peripherals", G::Peripherals}, {"Servers", G::Servers},     {"Software", G::Software}};
    for (const auto& [text, group] : families) {
        if (SameText(text, groupText)) {
            return group;
        }
    }
    return std::nullopt;
}

// The family's categories in their sidebar order.
std::vector<const InfoWindowMethods::CatalogCategory*> familyMembers(
    InfoWindowMethods::SidebarGroup group) {
    std::vector<const InfoWindowMethods::CatalogCategory*> members;
    for (const InfoWindowMethods::CatalogCategory& category :
         InfoWindowMethods::CatalogCategories()) {
        if (category.group == group) {
            members.push_back(&category);
        }
    }
    std::sort(members.begin(), members.end(),
              [](const auto* a, const auto* b) { return a->position < b->position; });
    return members;
}

void prepareSidebarList(kit::ListBox& list) {
    list.setColumnSortDirection(0, kit::ListBox::SortDirection::None);
    list.setColumnTextOffset(0, kRowTextOffset);
}

void addTaggedRow(kit::ListBox& list, const QString& text, const QString& tag) {
    list.setRowTag(list.addRow(text), tag);
}

// -1 stands for the first row; a position the list no longer has selects its last row.
int rememberedRow(qint64 position, int rowCount) {
    if (position >= rowCount) {
        return rowCount - 1;
    }
    return position < 0 ? 0 : int(position);
}

void restoreRememberedSelection(kit::ListBox& list, const QString& listName,
                                const QString& positionKey) {
    if (!SameText(mainwindow::LastList(), listName)) {
        return;
    }
    list.setSelectedRow(rememberedRow(RememberedPosition(positionKey), list.rowCount()));
}

}  // namespace

void MainWindow::clist_Open() {
    prepareSidebarList(*clist);
    for (const auto& [text, tag] : categoryListTopRows()) {
        addTaggedRow(*clist, text, tag);
    }
    if (store::preferences().boolean(QStringLiteral("ShowTimeline"), true)) {
        AddGroup(kTimelineText, kTagTimeline);
    }
    for (const auto& [text, tag] : categoryListGroups()) {
        AddGroup(text, tag);
    }
    restoreRememberedSelection(*clist, mainwindow::kCategoriesList, kLastSelection);
}

void MainWindow::mmlist_Open() {
    prepareSidebarList(*mmlist);
    for (const auto& [text, tag] : myModelsListRows()) {
        addTaggedRow(*mmlist, text, tag);
    }
    AddMyModelsGroup(kMyModelsCategoriesText, kTagAllModels);
    restoreRememberedSelection(*mmlist, mainwindow::kMyModelsList, kLastSelectionMM);
}

void MainWindow::AddGroup(const QString& text, const QString& tag) {
    const int row = clist->addFolder(QStringList{text, kGroupCell});
    clist->setRowTag(row, tag);
    clist->setRowExpanded(row, GroupExpanded(text, expandedByDefault(text)));
}

void MainWindow::AddMyModelsGroup(const QString& text, const QString& tag) {
    const int row = mmlist->addFolder(text);
    mmlist->setRowTag(row, tag);
    mmlist->setRowExpanded(row, GroupExpanded(text, true));
}

void MainWindow::AddModelCategory(const QString& text, const QString& tag) {
    if (!CategoryShown(tag)) {
        return;
    }
    const int row = clist->addRow(text);
    clist->setCellTextOffset(row, 0, kCategoryRowTextOffset);
    clist->setRowTag(row, kTagCategory);
}

void MainWindow::AddCategoriesToMyModels(const QString& text, const QString& tag) {
    addTaggedRow(*mmlist, text, tag);
}

// A group's state is remembered as it changes.
void MainWindow::clist_ExpandRow(int row) {
    const QString text = RowText(*clist, row);
    if (IsGroupRow(*clist, row)) {
        SetGroupExpanded(text, true);
    }
    if (SameText(text, kTimelineText)) {
        const qint64 direction = store::preferences().integer(QStringLiteral("SortDirection"), 1);
        if (direction == 1) {
            for (int year = InfoWindowMethods::TimelineYearStart;
                 year <= InfoWindowMethods::TimelineYearEnd; ++year) {
                addTaggedRow(*clist, QString::number(year), kTagTimelineYear);
            }
        } else if (direction == -1) {
            for (int year = InfoWindowMethods::TimelineYearEnd;
                 year >= InfoWindowMethods::TimelineYearStart; --year) {
                addTaggedRow(*clist, QString::number(year), kTagTimelineYear);
            }
        }
    } else if (const auto family = familyOf(text)) {
        for (const InfoWindowMethods::CatalogCategory* category : familyMembers(*family)) {
            AddModelCategory(QString::fromUtf8(category->displayName),
                             QString::fromLatin1(category->key));
        }
    } else if (SameText(text, kSmartCategoriesText)) {
        LoadSmartCategories(false);
    }
    clist->viewport()->update();
}

void MainWindow::clist_CollapseRow(int row) {
    if (IsGroupRow(*clist, row)) {
        SetGroupExpanded(RowText(*clist, row), false);
    }
}

void MainWindow::mmlist_ExpandRow(int row) {
    const QString text = RowText(*mmlist, row);
    if (SameText(text, kMyModelsCategoriesText)) {
        for (const QString& name : myModelsCategories()) {
            AddCategoriesToMyModels(name, kTagCategory);
        }
        SetGroupExpanded(kMyModelsCategoriesText, true);
    }
    mmlist->viewport()->update();
}

void MainWindow::mmlist_CollapseRow(int row) {
    SetGroupExpanded(RowText(*mmlist, row), false);
    mmlist->setSelectedRow(kArchiveRow);
}

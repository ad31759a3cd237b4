#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "shell/Menu.h"

namespace {

// One line per item, in menu order: the path of menus, the name, the caption (or "-" for a
// separator), the shortcut in Qt's portable form, and "auto" for automatic enabling.
QStringList describe(const MenuItem* item, const QString& path) {
    QStringList lines;
    for (int i = 0; i < item->count(); ++i) {
        const MenuItem* entry = item->child(i);
        const QString caption = entry->isSeparator() ? QStringLiteral("-") : entry->text();
        QString line = path + " | " + entry->name() + " | " + caption;
        const QString keys = entry->action()->shortcut().toString(QKeySequence::PortableText);
        if (!keys.isEmpty()) {
            line += " | " + keys;
        }
        if (entry->autoEnabled()) {
            line += " | auto";
        }
        lines << line;
        lines << describe(entry, path + " > " + entry->text());
    }
    return lines;
}

TEST(MenuTest, TheBarHoldsSixMenusWithTheirItemsShortcutsAndSeparators) {
    Menu bar;

    QStringList menus;
    QStringList items;
    for (int i = 0; i < bar.menuCount(); ++i) {
        menus << bar.menuAt(i)->name() + "=" + bar.menuAt(i)->text();
        items << describe(bar.menuAt(i), bar.menuAt(i)->text());
    }

    EXPECT_EQ(menus, QStringList({"File=File", "Edit=Edit", "ViewMenu=View", "GoMenu=Go",
                                  "WindowMenu=Window", "Help=Help"}));
    const QStringList expected = {
        "File | FileNewMyModel | New My Model... | Ctrl+Shift+N",
        "File | FileNewSmartCategory | New Smart Category... | Ctrl+Alt+N",
        "File | FileOpen | Open | Ctrl+O",
        "File | FileEditSmartCategory | Edit Smart Category...",
        "File | FileClose | Close Window | Ctrl+W",
        "File | UntitledSeparator5 | - | auto",
        "File | FileSaveMyModel | Save My Model | Ctrl+S",
        "File | FileImport | Import My Model... | Ctrl+Shift+O",
        "File | FileExport | Export My Model... | Ctrl+E",
        "File | UntitledSeparator2 | - | auto",
        "File | FileCompare | Compare | Ctrl+K",
        "File | FileTrivia | Trivia | Ctrl+T",
        "File | FileMMInsights | Summary | Ctrl+I",
        "File | UntitledSeparator1 | - | auto",
        "File | ColorLabel | Color Label",
        "File > Color Label | ColorLabelMenu | New Label | auto",
        "File | UntitledSeparator | - | auto",
        "File | FilePrint | Print... | Ctrl+P",
        "File | AppleQuit | Quit Vellotrix | Ctrl+Q | auto",
        "Edit | EditUndo | Undo Typing | Ctrl+Z",
        "Edit | EditRedo | Redo Typing | Ctrl+Shift+Z",
        "Edit | UntitledMenu4 | -",
        "Edit | EditCut | Cut | Ctrl+X",
        "Edit | EditCopy | Copy | Ctrl+C",
        "Edit | EditPaste | Paste | Ctrl+V",
        "Edit | EditClear | Clear",
        "Edit | EditSelectAll | Select All | Ctrl+A",
        "Edit | ApplePreferences | Preferences... | Ctrl+, | auto",
        "Edit | UntitledSeparator8 | - | auto",
        "Edit | FileDeleteMyModel | Delete My Model",
        "Edit | FileDeleteSmartCategory | Delete Smart Category",
        "Edit | UntitledSeparator0 | - | auto",
        "Edit | FindMenu | Find | auto",
        "Edit > Find | FileFind | Find... | Ctrl+F | auto",
        "Edit > Find | FileFindNext | Find Next | Ctrl+G | auto",
        "Edit > Find | FileFindPrevious | Find Previous | Ctrl+Shift+G | auto",
        "View | ViewSupportStatus | Hide Vintage and Obsolete models",
        "View | UntitledSeparator4 | - | auto",
        "View | SortMenu | Sort Models",
        "View > Sort Models | SortAscending | Ascending | auto",
        "View > Sort Models | SortDescending | Descending | auto",
        "View | UntitledSeparator7 | - | auto",
        "View | EditViewOptions | Show View Options... | Ctrl+J",
        "View | EnterFullScreenItem | Enter Full Screen | auto",
        "Go | EditNextTab | Next Model | Ctrl+]",
        "Go | EditPreviousTab | Previous Model | Ctrl+[",
        "Go | UntitledSeparator9 | - | auto",
        "Go | FileGoto | Go to Model... | Ctrl+L",
        "Window | FileMainWindow | Main Window | Ctrl+Alt+1",
        "Window | UntitledSeparator3 | - | auto",
        "Window | WindowMinimize | Minimize Window | Ctrl+M",
        "Window | WindowZoom | Zoom",
        "Window | UntitledMenu0 | - | auto",
        "Window | windowsmenu | Window1",
        "Help | AppleAbout | About Vellotrix",
        "Help | AppleCheckforUpdates | Check for Updates... | Ctrl+U | auto",
        "Help | UntitledMenu9 | -",
        "Help | AppleReportBugs | Provide Feedback | auto",
        "Help | HelpHelp | Vellotrix Help | auto",
        "Help | UntitledSeparator6 | - | auto",
        "Help | UntitledMenu8 | - | auto",
        "Help | HelpVellotrixiOS | Vellotrix for iPhone and iPad | auto",
    };
    EXPECT_EQ(items, expected);
    EXPECT_EQ(items.size(), 62);
    const auto separators = std::count_if(items.begin(), items.end(), [](const QString& line) {
        return line.split(" | ").value(2) == "-";
    });
    EXPECT_EQ(separators, 15);
}

TEST(MenuTest, ItemKindsPlaceApplicationMenuPreferencesAndQuitItems) {
    Menu bar;
    const struct {
        const char* name;
        QAction::MenuRole role;
    } cases[] = {
        {"AppleAbout", QAction::ApplicationSpecificRole},
        {"AppleCheckforUpdates", QAction::ApplicationSpecificRole},
        {"UntitledMenu9", QAction::ApplicationSpecificRole},
        {"AppleReportBugs", QAction::ApplicationSpecificRole},
        {"UntitledMenu8", QAction::ApplicationSpecificRole},
        {"ApplePreferences", QAction::PreferencesRole},
        {"AppleQuit", QAction::QuitRole},
        {"HelpHelp", QAction::NoRole},
        {"FileOpen", QAction::NoRole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(bar.findItem(c.name), nullptr);
        EXPECT_EQ(bar.findItem(c.name)->action()->menuRole(), c.role);
    }
    // Outside macOS the application-menu items stay where they are built.
    EXPECT_EQ(bar.findItem("AppleAbout")->parent(), bar.findItem("Help"));
    EXPECT_EQ(bar.findItem("AppleQuit")->parent(), bar.findItem("File"));
}

TEST(MenuTest, ItemsAreFoundByNameIgnoringCaseAnywhereInTheTree) {
    Menu bar;
    EXPECT_EQ(bar.findItem("filefindnext")->text(), "Find Next");
    EXPECT_EQ(bar.findItem("SORTDESCENDING")->parent()->name(), "SortMenu");
    EXPECT_EQ(bar.findItem("ColorLabelMenu"), bar.findMember("colorlabelmenu", 0));
    EXPECT_EQ(bar.findItem("NoSuchItem"), nullptr);
    EXPECT_EQ(bar.findMember("windowsmenu", 1), nullptr);
}

TEST(MenuTest, NewMembersOfAnItemArrayFollowTheTemplateWithTheNextIndex) {
    Menu bar;
    MenuItem* submenu = bar.findItem("ColorLabel");
    ASSERT_EQ(submenu->count(), 1);
    MenuItem* templateItem = submenu->child(0);
    templateItem->setVisible(false);
    templateItem->setShortcut("Cmd+Shift+L");

    MenuItem* first = bar.newMember("ColorLabelMenu");
    MenuItem* second = bar.newMember("ColorLabelMenu");

    EXPECT_EQ(first->index(), 1);
    EXPECT_EQ(second->index(), 2);
    EXPECT_EQ(submenu->count(), 3);
    EXPECT_EQ(submenu->child(1), first);
    EXPECT_EQ(submenu->child(2), second);
    EXPECT_EQ(submenu->menu()->actions().indexOf(second->action()), 2);
    EXPECT_EQ(first->name(), "ColorLabelMenu");
    EXPECT_EQ(first->text(), "New Label");
    EXPECT_TRUE(first->autoEnabled());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->shortcut().isEmpty());
    EXPECT_EQ(bar.findMember("ColorLabelMenu", 2), second);
}

TEST(MenuTest, TheWindowMenuEndsWithASeparatorAndItsTemplateUntilWindowsAreListed) {
    Menu bar;
    MenuItem* window = bar.findItem("WindowMenu");
    ASSERT_GE(window->count(), 2);
    EXPECT_TRUE(window->child(window->count() - 2)->isSeparator());
    EXPECT_EQ(window->child(window->count() - 1), bar.findMember("windowsmenu", 0));

    MenuItem* listed = bar.newMember("windowsmenu");
    EXPECT_EQ(listed->index(), 1);
    EXPECT_EQ(window->child(window->count() - 1), listed);

    bar.remove(listed);
    EXPECT_EQ(bar.findMember("windowsmenu", 1), nullptr);
    EXPECT_EQ(bar.newMember("windowsmenu")->index(), 1);
}

// Label names and window titles are names, shown as written: only the colour-label
// separator's own position turns "-" into a separator.
TEST(MenuTest, ArrayMemberCaptionsAreShownLiterally) {
    Menu bar;
    QList<MenuItem*> labels;
    for (int i = 0; i < 4; ++i) {
        labels << bar.newMember("ColorLabelMenu");
    }
    labels[0]->setText("None");
    labels[1]->setText("-");
    labels[2]->setText("R&D");
    labels[3]->setText("-");
    MenuItem* windowItem = bar.newMember("windowsmenu");
    windowItem->setText("-");

    EXPECT_TRUE(labels[1]->isSeparator());
    EXPECT_TRUE(labels[1]->action()->isSeparator());
    EXPECT_TRUE(labels[1]->action()->text().isEmpty()) << "a separator draws no caption";
    EXPECT_FALSE(labels[3]->isSeparator());
    EXPECT_FALSE(labels[3]->action()->isSeparator());
    EXPECT_EQ(labels[3]->action()->text(), "-");
    EXPECT_FALSE(windowItem->action()->isSeparator());
    EXPECT_EQ(labels[2]->text(), "R&D");
    EXPECT_EQ(labels[2]->action()->text(), "R&&D");
    EXPECT_EQ(bar.findItem("File")->action()->text(), "File");
}

TEST(MenuTest, AskingForTheProgramsBarTwiceGivesTheSameBar) {
    Menu& first = Menu::Instance();
    Menu& second = Menu::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.menuCount(), 6);
}

TEST(MenuTest, EveryWindowsMenuBarShowsTheSameSharedMenus) {
    Menu bar;
    QWidget one;
    QWidget two;
    QMenuBar* oneBar = bar.createMenuBar(&one);
    QMenuBar* twoBar = bar.createMenuBar(&two);

    ASSERT_EQ(oneBar->actions().size(), 6);
    EXPECT_EQ(oneBar->actions(), twoBar->actions());
    EXPECT_EQ(oneBar->actions()[0]->menu(), bar.findItem("File")->menu());
    EXPECT_EQ(oneBar->actions()[3]->text(), "Go");
}

}  // namespace

#include "shell/Menu.h"

#include <initializer_list>

#include "store/VXError.h"
#include "store/plistText.h"

namespace {

constexpr int noIndex = -1;

struct Row {
    const char* name;
    const char* text;
    const char* shortcut = "";
    bool autoEnabled = false;
    MenuItemKind kind = MenuItemKind::Plain;
    // The submenu (by name, inside the menu) that holds the entry; none for the menu itself.
    const char* submenu = nullptr;
    int index = noIndex;
};

constexpr MenuItemKind plain = MenuItemKind::Plain;
constexpr MenuItemKind appleMenu = MenuItemKind::ApplicationMenu;

std::unique_ptr<MenuItem> makeItem(const Row& row) {
    auto item = std::make_unique<MenuItem>(QString::fromUtf8(row.name), row.kind);
    item->setAutoEnabled(row.autoEnabled);
    item->setIndex(row.index);
    item->setText(QString::fromUtf8(row.text));
    item->setVisible(true);
    item->setShortcut(QString::fromUtf8(row.shortcut));
    return item;
}

// The submenu of that name among the menu's items.
MenuItem* submenuIn(MenuItem* menu, const QString& name) {
    for (int i = 0; i < menu->count(); ++i) {
        if (plistText::EqualsIgnoringCase(menu->child(i)->name(), name)) {
            return menu->child(i);
        }
    }
    throw VXError(QStringLiteral("The menu has no submenu ") + name);
}

void build(MenuBar& bar, const Row& title, std::initializer_list<Row> entries) {
    bar.appendMenu(makeItem(title));
    for (const Row& entry : entries) {
        MenuItem* menu = bar.findItem(QString::fromUtf8(title.name));
        if (menu == nullptr) {
            throw VXError(QStringLiteral("The menu bar has no menu ") + title.name);
        }
        MenuItem* parent =
            entry.submenu != nullptr ? submenuIn(menu, QString::fromUtf8(entry.submenu)) : menu;
        bar.append(parent, makeItem(entry));
    }
}

}  // namespace

Menu::Menu() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    allowSeparatorMember(QStringLiteral("ColorLabelMenu"), 2);
}

Menu& Menu::Instance() {
    // Never deleted: its menus are widgets and must not outlive the application object's
    // teardown in a static destructor.
    static Menu* bar = new Menu;
    return *bar;
}

void Menu::Untitled0() {
    build(*this, {"File", "File"},
          {
              {"FileNewMyModel", "New My Model...", "Cmd+Shift+N"},
              {"FileNewSmartCategory", "New Smart Category...", "Cmd+Option+N"},
              {"FileOpen", "Open", "Cmd+O"},
              {"FileEditSmartCategory", "Edit Smart Category..."},
              {"FileClose", "Close Window", "Cmd+W"},
              {"UntitledSeparator5", "-", "", true},
              {"FileSaveMyModel", "Save My Model", "Cmd+S"},
              {"FileImport", "Import My Model...", "Cmd+Shift+O"},
              {"FileExport", "Export My Model...", "Cmd+E"},
              {"UntitledSeparator2", "-", "", true},
              {"FileCompare", "Compare", "Cmd+K"},
              {"FileTrivia", "Trivia", "Cmd+T"},
              {"FileMMInsights", "Summary", "Cmd+I"},
              {"UntitledSeparator1", "-", "", true},
              {"ColorLabel", "Color Label"},
              {"ColorLabelMenu", "New Label", "", true, plain, "ColorLabel", 0},
              {"UntitledSeparator", "-", "", true},
              {"FilePrint", "Print...", "Cmd+P"},
              {"AppleQuit", "Quit Vellotrix", "Cmd+Q", true, MenuItemKind::Quit},
          });
}

void Menu::Untitled1() {
    build(*this, {"Edit", "Edit"},
          {
              {"EditUndo", "Undo Typing", "Cmd+Z"},
              {"EditRedo", "Redo Typing", "Cmd+Shift+Z"},
              {"UntitledMenu4", "-"},
              {"EditCut", "Cut", "Cmd+X"},
              {"EditCopy", "Copy", "Cmd+C"},
              {"EditPaste", "Paste", "Cmd+V"},
              {"EditClear", "Clear"},
              {"EditSelectAll", "Select All", "Cmd+A"},
              {"ApplePreferences", "Preferences...", "Cmd+,", true, MenuItemKind::Preferences},
              {"UntitledSeparator8", "-", "", true},
              {"FileDeleteMyModel", "Delete My Model"},
              {"FileDeleteSmartCategory", "Delete Smart Category"},
              {"UntitledSeparator0", "-", "", true},
              {"FindMenu", "Find", "", true},
              {"FileFind", "Find...", "Cmd+F", true, plain, "FindMenu"},
              {"FileFindNext", "Find Next", "Cmd+G", true, plain, "FindMenu"},
              {"FileFindPrevious", "Find Previous", "Cmd+Shift+G", true, plain, "FindMenu"},
          });
}

void Menu::Untitled2() {
    build(*this, {"ViewMenu", "View", "", true},
          {
              {"ViewSupportStatus", "Hide Vintage and Obsolete models"},
              {"UntitledSeparator4", "-", "", true},
              {"SortMenu", "Sort Models"},
              {"SortAscending", "Ascending", "", true, plain, "SortMenu"},
              {"SortDescending", "Descending", "", true, plain, "SortMenu"},
              {"UntitledSeparator7", "-", "", true},
              {"EditViewOptions", "Show View Options...", "Cmd+J"},
              {"EnterFullScreenItem", "Enter Full Screen", "", true},
          });
}

void Menu::Untitled3() {
    build(*this, {"GoMenu", "Go", "", true},
          {
              {"EditNextTab", "Next Model", "Cmd+]"},
              {"EditPreviousTab", "Previous Model", "Cmd+["},
              {"UntitledSeparator9", "-", "", true},
              {"FileGoto", "Go to Model...", "Cmd+L"},
          });
}

void Menu::Untitled4() {
    build(*this, {"WindowMenu", "Window"},
          {
              {"FileMainWindow", "Main Window", "Cmd+Option+1"},
              {"UntitledSeparator3", "-", "", true},
              {"WindowMinimize", "Minimize Window", "Cmd+M"},
              {"WindowZoom", "Zoom"},
              {"UntitledMenu0", "-", "", true},
              {"windowsmenu", "Window1", "", false, plain, nullptr, 0},
          });
}

void Menu::Untitled5() {
    build(*this, {"Help", "Help"},
          {
              {"AppleAbout", "About Vellotrix", "", false, appleMenu},
              {"AppleCheckforUpdates", "Check for Updates...", "Cmd+U", true, appleMenu},
              {"UntitledMenu9", "-", "", false, appleMenu},
              {"AppleReportBugs", "Provide Feedback", "", true, appleMenu},
              {"HelpHelp", "Vellotrix Help", "", true},
              {"UntitledSeparator6", "-", "", true},
              {"UntitledMenu8", "-", "", true, appleMenu},
              {"HelpVellotrixiOS", "Vellotrix for iPhone and iPad", "", true},
          });
}

#pragma once

#include <QString>
#include <functional>
#include <utility>

namespace app {

// What start-up and quit call of the menu bar, the alert boxes, the appearance helpers
// and the colour-label submenu, by their names there. The alerts and appearance slots
// start filled; the menu slots are filled when the menu bar is connected, and tests may
// replace any slot.
struct ShellServices {
    std::function<void()> installMenuBar;  // Menu() in every window, _ApplicationAddMenuHandlers()
    std::function<void()> hideMenuTemplates;  // the "Window1" and "New Label" template items
    std::function<void(bool)> SetAppAppearance;
    std::function<void()> LoadSidebarImages;
    std::function<void()> createModelIconCache;
    std::function<void()> LoadLabelMenu;
    std::function<void()> SaveLabelMenu;
    std::function<void()> AWFileAlert;
    std::function<void()> AWMinimumRequirements;
    std::function<void(const QString& file, const QString& setAsideAs)> alertUnreadableFile;
};

ShellServices& shellServices();

// Runs a slot when it is filled in.
template <typename Slot, typename... Arguments>
void callShell(const Slot& slot, Arguments&&... arguments) {
    if (slot) {
        slot(std::forward<Arguments>(arguments)...);
    }
}

}  // namespace app

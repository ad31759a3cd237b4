#pragma once

// Connects the application object to the parts that call it through their own seams. The
// program's entry runs them all before the event loop; tests connect what they use.
namespace app {

// The catalog lookups' way to open a model window and to ask for the display density.
void ConnectCatalogServices();
// Start-up's menu-bar slots: install the menu bar with the application's handlers, hide
// the template items, and load and save the colour-label names.
void ConnectMenuBar();
// The appearance-changed notification to App().Event_AppearanceChanged.
void ConnectAppearanceChange();
// What the alerts' answers change in the application core: the My Model editor's
// save-changes answer, the count of entries marked for deletion, and the settings window.
void ConnectAlertAnswers();

}  // namespace app

#pragma once

#include <QString>

class QWidget;

namespace test {

// Opens the widget's context menu, as a right-click does, and chooses its entry of that
// text (without the mnemonic marks and the shortcut); a missing entry fails the test.
void chooseFromContextMenu(QWidget* widget, const QString& entry);

}  // namespace test
